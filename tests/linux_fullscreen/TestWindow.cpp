#include <QGuiApplication>
#include <QRasterWindow>

// A window for the full-screen tests to open on a compositor, on whichever platform Qt is given:
// `test_window <app id> <title>`. It quits when the compositor closes it.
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
    return app.exec();
}
