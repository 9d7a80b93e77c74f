#include "app/AppIcon.h"

// The same pictures the desktop shows for the program (data/icons),
// built into the program.
QIcon appIcon()
{
    static const QIcon icon = [] {
        // The pictures live in the static library, which the linker would
        // otherwise leave out of the program.
        Q_INIT_RESOURCE(icons);
        QIcon built;
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            built.addFile(QStringLiteral(":/icons/kelvara-%1.png").arg(size), QSize(size, size));
        return built;
    }();
    return icon;
}
