#pragma once
// Program start, shared by the real program and the tests: the same steps on whichever window
// host the application has.
namespace vexa {

// Sets the application title and creates the main window Form1 from its stored layout.
void StartProgram();
// Frees the main window and everything it owns, once the message loop has ended.
void EndProgram();

}  // namespace vexa
