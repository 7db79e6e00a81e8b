#include "gui/main/AppStart.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include <cstring>

namespace vtx::gui {

int startApplication(int argc, char** argv)
{
    bool selfTest = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--self-test") == 0)
            selfTest = true;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantrix Studio"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Vantrix Studio 2.9"));
    window.setCentralWidget(new QLabel(QStringLiteral("Vantrix Studio"), &window));
    window.resize(1024, 700);
    window.show();
    if (selfTest)
        QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}

} // namespace vtx::gui
