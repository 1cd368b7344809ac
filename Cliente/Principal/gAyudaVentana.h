#pragma once
#include <QString>
#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QAction;

// The help of the program: HTML pages in the folder Ayuda of the program folder, one folder per
// language (Ayuda/Ayuda in Spanish, Ayuda/Laguntza in Basque), shown in one help window.

// Opens the help of the current language at the page `tema` (a place in it may follow a "#"), in a
// window that belongs to the main window (or to `formulario`'s window when there is no main
// window); its Contenido button leads to the contents. A page that is not there is told in a
// message.
void MostrarAyuda(const QString& tema, QWidget* formulario);

// The screen's own page of the help, in Spanish and in Basque, as MostrarAyuda takes them: given
// as the screen is made, and opened by F1 while the screen is on view (MostrarAyudaDe).
void AsignarAyuda(QWidget& pantalla, const QString& castellano, const QString& euskera);
// F1 on a screen in a window of its own (a dialog) opens its page: the main window's F1 reaches
// only the screens inside it.
void AtenderF1(QWidget& ventana);
// Opens the help at the page of the screen in the current language, or at the contents when
// there is no screen or it has no page of its own.
void MostrarAyudaDe(const QWidget* pantalla, QWidget* formulario);

// The page's file: the program folder, "/Ayuda/", the language's folder and the page.
QString RutaAyuda(const QString& tema);

// The help window: the page, with the usual moves back, forward and to the contents; Escape closes it.
class VentanaAyuda : public QWidget {
    Q_OBJECT
public:
    explicit VentanaAyuda(QWidget* propietario);

    // The window shown now, if any.
    static VentanaAyuda* Actual();

    // Shows the page; `inicio` is where the Contenido button leads.
    void Abrir(const QUrl& pagina, const QUrl& inicio);

    QTextBrowser* Pagina;
    QAction* Atras;
    QAction* Adelante;
    QAction* Inicio;

private:
    QUrl inicio_;
};
