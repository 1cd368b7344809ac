// The smallest Qt Widgets program: an empty main window, maximised as the program's opens, so that
// both paint the same area. The program's start-up is compared with this one's.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow ventana;
    ventana.showMaximized();
    return app.exec();
}
