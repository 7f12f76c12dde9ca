#include <QGuiApplication>
#include <QRasterWindow>
#include <QSocketNotifier>

#include <unistd.h>

// A window for the full-screen tests to open on a compositor, on whichever platform Qt is given:
// `test_window <app id> <title>`. It quits when the compositor closes it. A line on its standard
// input asks for full screen ("fullscreen") or the normal window again ("normal"), for compositors
// with no command of their own to set it.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    // The app id on Wayland; on X, WM_CLASS's class.
    QGuiApplication::setDesktopFileName(arguments.value(1));
    QGuiApplication::setApplicationName(arguments.value(1));
    QRasterWindow window;
    window.setTitle(arguments.value(2));
    window.resize(320, 200);
    window.show();

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray line;
    QObject::connect(&input, &QSocketNotifier::activated, &window, [&] {
        char read[64];
        const ssize_t size = ::read(STDIN_FILENO, read, sizeof read);
        if (size <= 0)
            return input.setEnabled(false);
        line.append(read, size);
        for (qsizetype end; (end = line.indexOf('\n')) >= 0; line.remove(0, end + 1)) {
            if (line.startsWith("fullscreen\n"))
                window.showFullScreen();
            else if (line.startsWith("normal\n"))
                window.showNormal();
        }
    });
    return app.exec();
}
