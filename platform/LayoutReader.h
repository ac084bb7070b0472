#pragma once
// Applies a stored layout to an existing root component (normally the form itself):
//
//   object Form1: TForm1
//     Caption = 'Time Series Plot'
//     OnActivate = FormActivate
//     object ButDone: TButton
//       Font.Height = -17
//       OnClick = ButDoneClick
//     end
//   end
//
// The outer block must name the root's class; its name becomes the root's Name. Each nested
// block creates a component of the named class, owned by the root and placed on the enclosing
// control when both are controls. Values are applied in file order; handler names bind to the
// methods the root's class publishes, and components fill the root's published fields of their
// name. References to other components (`UseDataOf = Plotra2`) are set after every block has
// been applied, in file order, so they may name components further down. The root and every
// created component are in the loading state during the read and get Loaded at its end (created
// components in creation order, then the root).
//
// On failure an ELayoutError "Line N: ..." propagates, every component this read created is
// destroyed (and the fields and references that pointed at them are cleared or restored), and
// the root keeps the values applied before the failing line; its Loaded still runs, so it leaves
// the loading state.
#include <string_view>

namespace vexa {

class TComponent;

void ReadLayout(TComponent& root, std::string_view text);

// The component a reference in root's layout names: one root owns (case-insensitive), else the
// root itself; null when there is none.
TComponent* LayoutComponent(TComponent& root, std::string_view name);

}  // namespace vexa
