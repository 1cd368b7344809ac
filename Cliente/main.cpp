#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel ventana("Quelvaro");
    ventana.show();
    return app.exec();
}
