#pragma once
#include <QString>
#include <QWidget>

class QTextBrowser;
class QAction;

// The help of the program: HTML pages in the folder Ayuda of the program folder, one folder per
// language (Ayuda/Ayuda in Spanish, Ayuda/Laguntza in Basque), shown in one help window.

// Opens the help of the current language at the page `tema`, in a window that belongs to the main
// window (or to `formulario`'s window when there is no main window). A page that is not there is
// told in a message.
void MostrarAyuda(const QString& tema, QWidget* formulario);

// The page's file: the program folder, "/Ayuda/", the language's folder and the page.
QString RutaAyuda(const QString& tema);

// The help window: the page, with the usual moves back, forward and to the contents.
class VentanaAyuda : public QWidget {
    Q_OBJECT
public:
    explicit VentanaAyuda(QWidget* propietario);

    // The window shown now, if any.
    static VentanaAyuda* Actual();

    void Abrir(const QString& fichero, const QString& inicio);

    QTextBrowser* Pagina;
    QAction* Atras;
    QAction* Adelante;
    QAction* Inicio;

private:
    QString inicio_;
};
