#pragma once

#include <QIcon>

// The program's own icon, for its windows.
QIcon appIcon();
