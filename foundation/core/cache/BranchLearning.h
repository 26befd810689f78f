#pragma once

#include <QString>

namespace module_ana {

// Branch names are learnt from the boxes where users type them: the box's text,
// in Turkish upper case, goes into SUBELER when the branch cache does not hold it
// letter for letter; the cache is reloaded either way. Returns whether a name was
// added. An empty box is learnt like any other text.
bool learnBranch(const QString& boxText);

}  // namespace module_ana
