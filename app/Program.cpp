/*
 * Starts the program by registering property metadata, handing the application TForm1's
 * compiled-in layout, setting the title and creating Form1. EndProgram deletes Form1 after the
 * loop.
 */
#include "app/Program.h"

#include "app/Form1.h"
#include "app/FormLayouts.h"
#include "platform/Application.h"
#include "platform/Exceptions.h"

namespace vexa {

void StartProgram() {
  TForm1::RegisterProperties();
  const std::optional<std::string_view> layout = FormLayout("TForm1");
  if (!layout) throw Exception("The program has no stored layout of its main window");
  Application().RegisterFormLayout("TForm1", *layout);
  Application().SetTitle("Mouse Labels / Printout");
  Application().CreateForm(Form1);
}

void EndProgram() { delete Form1; }

}  // namespace vexa
