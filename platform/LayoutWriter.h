#pragma once
// Writes a root component as a stored layout that ReadLayout reads back to the same values:
// each registered property that differs from its storage default (parents' properties first,
// each class in registration order), sub-objects as dotted paths, handlers by the name of the
// root's published method they run, references by the name of the component they refer to, and
// the components the root owns nested inside the control they sit on, in creation order.
// Components of unregistered classes, handlers that run no published method of the root, and
// references to components outside the layout cannot be stored and are left out.
#include <string>

namespace vexa {

class TComponent;

std::string WriteLayout(TComponent& root);

}  // namespace vexa
