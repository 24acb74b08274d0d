// The icon every window of the program carries.
#pragma once

#include <QIcon>

namespace quorvel {

// The desktop theme's "quorvel" icon once the program is installed; until
// then (a build run from its folder) the emblem, drawn at whatever size the
// desktop asks for.
QIcon WindowIcon();

}  // namespace quorvel
