// The export and the import windows as the user meets them from the main menu: the register
// listed, searched, chosen row by row and whole with the keys and the mouse, the target file
// chosen and written; an interchange file chosen, imported and reported; both in Spanish and in
// Basque, with their pictures.
#include <sys/stat.h>

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>

#include "Dialogo.h"
#include "General/Recursos.h"
#include "General/general.h"
#include "Arranque/generalInicio.h"
#include "Intercambio.h"
#include "Principal/Pantallas.h"
#include "Utilidades/Importacion.h"
#include "Utilidades/Instancias.h"
#include "Utilidades/Intercambio.h"
#include "Utilidades/ModeloExportar.h"
#include "Utilidades/Pantallas/FrmExportar.h"
#include "Utilidades/Pantallas/frmimport.h"
#include "Utilidades/cExportar.h"
#include "cliente/ventanas/Programa.h"
#include "comun/Capturas.h"
#include "comun/Marcado.h"
#include "comun/Recortes.h"
#include "ui/Boton.h"
#include "ui/CajaTexto.h"
#include "ui/Rejilla.h"
#include "ui/Twips.h"

namespace {

using prueba::Esperar;

constexpr int32_t kContribuyentes = 20;

class Ventanas : public prueba::ConServidor {
protected:
    void SetUp() override {
        ConServidor::SetUp();
        {
            Sqlite base(bases_.Mod(), true);
            base.Ejecutar("DELETE FROM T02_CONTRIBUYENTES");
            for (int32_t i = 1; i <= kContribuyentes; ++i) prueba::Guardar(base, i);
        }
        oGeneral().InicializarContadores();
        RegistrarPantallas();
        m_ = AbrirPrincipal(900, 640);
    }

    template <class F>
    F* Abrir(QAction* item) {
        emit m_->mnuUtilidades->aboutToShow();
        EXPECT_TRUE(item->isEnabled());
        mensajes_.Olvidar();
        item->trigger();
        Esperar();
        for (const ui::Mensaje& m : mensajes_.Mostrados()) ADD_FAILURE() << m.texto.toStdString();
        return ui::Formularios().Buscar<F>();
    }
    static void Clic(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
        Esperar();
    }
    // The names in the grid's rows that hold a taxpayer.
    static QStringList Nombres(const ui::Rejilla& g) {
        QStringList r;
        for (int32_t f = 1; f < g.Rows(); ++f)
            if (!g.TextMatrix(f, 0).isEmpty()) r << g.TextMatrix(f, 1).trimmed();
        return r;
    }
    // The import window opened from the menu in the language, the file chosen in its file chooser
    // and Aceptar clicked.
    frmimport* Importar(const char* idioma, const QString& fichero) {
        Idioma(idioma);
        m_->Anadir_captions();
        frmimport* f = Abrir<frmimport>(m_->mnuImport);
        if (!f) return nullptr;
        prueba::ElegirEnDialogo(f->CmdDir, fichero);
        Esperar();
        mensajes_.Olvidar();
        Clic(f->cmdace);
        return f;
    }
    static QString Sufijo(const char* idioma) { return *idioma == 'C' ? QStringLiteral("castellano") : QStringLiteral("euskera"); }
    static QByteArray Leer(const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    MDIQuelva* m_ = nullptr;
};

TEST_F(Ventanas, ExportingChosenTaxpayers) {
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        Idioma(idioma);
        m_->Anadir_captions();
        FrmExportar* f = Abrir<FrmExportar>(m_->mnuExport);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->Caption(), Texto(210));
        EXPECT_FALSE(m_->mnuUtilidades->menuAction()->isEnabled()) << "a working window closes the menus";
        // As it opens: the register by name, the first row chosen, nothing to export yet.
        ui::Rejilla& lista = *f->flxDeclaraciones;
        ui::Rejilla& elegidos = *f->FlxSeleccionados;
        EXPECT_EQ(lista.Rows(), 27);
        EXPECT_EQ(Nombres(lista).size(), kContribuyentes);
        EXPECT_EQ(lista.TextMatrix(0, 1), *idioma == 'C' ? QStringLiteral("Apellidos y Nombre") : QStringLiteral("Deiturak eta izena"));
        EXPECT_EQ(lista.Row(), 1);
        EXPECT_EQ(f->lblResultado1->text(), QString::number(kContribuyentes) + Texto(214));
        EXPECT_EQ(elegidos.Rows(), 14);
        EXPECT_TRUE(Nombres(elegidos).isEmpty());
        EXPECT_FALSE(f->LblResultado2->isVisible());
        EXPECT_EQ(f->lblTitulo->text(), Texto(224));
        EXPECT_EQ(f->lblFichero->text(), CarpetaPrograma() + QStringLiteral("/Contri.txt"));
        EXPECT_TRUE(f->CmdSelUno->isEnabled());
        EXPECT_TRUE(f->CmdSelTodos->isEnabled());
        EXPECT_TRUE(f->cmdBuscar->isEnabled());
        for (QWidget* w : {static_cast<QWidget*>(f->cmdAceptar), static_cast<QWidget*>(f->CmdDeselUno),
                           static_cast<QWidget*>(f->CmdDeselTodos), static_cast<QWidget*>(f->cmdTodos)})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_EQ(prueba::TextosRecortados(*f), QStringList());
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*m_), QStringLiteral("exportar-") + Sufijo(idioma)));

        // Enter three times chooses the first three, each moving on to the next.
        const QStringList primeros = Nombres(lista).mid(0, 3);
        lista.setFocus();
        for (int i = 0; i < 3; ++i) QTest::keyClick(&lista, Qt::Key_Return);
        Esperar();
        EXPECT_EQ(Nombres(elegidos), primeros);
        EXPECT_EQ(lista.Row(), 4);
        EXPECT_EQ(f->LblResultado2->text(), QStringLiteral("3") + Texto(217));
        EXPECT_TRUE(f->cmdAceptar->isEnabled());
        // Choosing one already chosen changes nothing.
        prueba::Clic(lista, 2, 1);
        Clic(f->CmdSelUno);
        EXPECT_EQ(Nombres(elegidos), primeros);
        // A double click on a chosen one gives him back; the first row becomes current.
        prueba::DobleClic(elegidos, 2, 1);
        EXPECT_EQ(Nombres(elegidos), (QStringList{primeros[0], primeros[2]}));
        EXPECT_EQ(elegidos.Row(), 1);
        // Choose all adds the others after those chosen, in the order of the list.
        Clic(f->CmdSelTodos);
        const QStringList todos = Nombres(elegidos);
        EXPECT_EQ(todos.size(), kContribuyentes);
        EXPECT_EQ(todos.mid(0, 2), (QStringList{primeros[0], primeros[2]}));
        EXPECT_EQ(todos[2], primeros[1]);
        EXPECT_EQ(prueba::TextosRecortados(*f), QStringList());
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*m_), QStringLiteral("exportar-elegidos-") + Sufijo(idioma)));

        // The target chosen in the file chooser, a file that does not exist yet.
        const QString destino = QString::fromStdString(bases_.Ruta(std::string("exportados-") + idioma + ".txt"));
        EXPECT_EQ(prueba::ElegirEnDialogo(f->cmdModificar, destino), QStringLiteral("Exportar a..."));
        Esperar();
        EXPECT_EQ(f->lblFichero->text(), destino);
        mensajes_.Olvidar();
        Clic(f->cmdAceptar);
        // Written, the user is told how many went and where.
        ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
        const ui::Mensaje& escrito = mensajes_.Mostrados().front();
        EXPECT_EQ(escrito.texto, (*idioma == 'C' ? QStringLiteral("Se han exportado %1 contribuyentes al fichero:")
                                                 : QStringLiteral("%1 zergadun esportatu dira fitxategi honetara:"))
                                         .arg(kContribuyentes) +
                                     QStringLiteral("\r\n\r\n") + destino);
        EXPECT_EQ(escrito.titulo, Texto(210));
        EXPECT_EQ(escrito.icono(), ui::mb::Information);
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::CajaDeMensaje(escrito), QStringLiteral("exportar-hecho-") + Sufijo(idioma)));
        EXPECT_EQ(Leer(destino).size(), 178 * kContribuyentes);
        EXPECT_EQ(ui::Formularios().Buscar<FrmExportar>(), nullptr) << "a written file closes the window";
        EXPECT_TRUE(m_->mnuUtilidades->menuAction()->isEnabled());
    }
}

TEST_F(Ventanas, SearchingByTheBeginningOfTheName) {
    FrmExportar* f = Abrir<FrmExportar>(m_->mnuExport);
    ASSERT_TRUE(f);
    ui::Rejilla& lista = *f->flxDeclaraciones;
    Clic(f->CmdSelUno);
    Clic(f->cmdBuscar);
    EXPECT_TRUE(Nombres(lista).isEmpty());
    EXPECT_FALSE(f->CmdSelUno->isEnabled());
    EXPECT_EQ(Nombres(*f->FlxSeleccionados).size(), 1) << "the chosen ones stay";
    prueba::Clic(lista, 1, 1);
    auto* caja = f->findChild<ui::CajaTexto*>(QStringLiteral("txtBusqueda"));
    ASSERT_TRUE(caja && caja->isVisible());
    QTest::keyClicks(caja, "mu'");
    QTest::keyClick(caja, Qt::Key_Return);
    Esperar();
    EXPECT_EQ(f->cmdBuscar->text(), Texto(66));
    Clic(f->cmdBuscar);
    const QStringList hallados = Nombres(lista);
    EXPECT_FALSE(hallados.isEmpty());
    for (const QString& n : hallados) EXPECT_TRUE(n.startsWith(QStringLiteral("MUÑOZ"))) << n.toStdString();
    EXPECT_EQ(f->lblResultado1->text(),
              QString::number(hallados.size()) + Texto(215) + QStringLiteral("Nombre empieza por 'MU' "));
    EXPECT_TRUE(f->cmdTodos->isEnabled());
    EXPECT_EQ(prueba::TextosRecortados(*f), QStringList());
    EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*m_), QStringLiteral("exportar-busqueda-castellano")));
    Clic(f->cmdTodos);
    EXPECT_EQ(Nombres(lista).size(), kContribuyentes);
}

// Búsqueda starts afresh in both grids: the chosen taxpayers are shown again from the first.
TEST_F(Ventanas, BusquedaPutsTheChosenGridBackOnItsFirstRow) {
    FrmExportar* f = Abrir<FrmExportar>(m_->mnuExport);
    ASSERT_TRUE(f);
    ui::Rejilla& lista = *f->flxDeclaraciones;
    ui::Rejilla& elegidos = *f->FlxSeleccionados;
    lista.setFocus();
    for (int i = 0; i < 3; ++i) QTest::keyClick(&lista, Qt::Key_Return);
    Esperar();
    prueba::Clic(elegidos, 3, 1);
    ASSERT_EQ(elegidos.Row(), 3);
    Clic(f->cmdBuscar);
    EXPECT_EQ(elegidos.Row(), 1);
    EXPECT_EQ(oExportar().CSCOEXP(), elegidos.TextMatrix(1, 0).toInt());
    EXPECT_EQ(elegidos.ColorFondoCelda(1, 1), ui::ColorFilaElegida);
}

// Choosing and giving back keep the list the search found, in its order, with its count and
// criteria, while the chosen ones come and go on the right.
TEST_F(Ventanas, ChoosingFromASearchKeepsTheListFound) {
    FrmExportar* f = Abrir<FrmExportar>(m_->mnuExport);
    ASSERT_TRUE(f);
    ui::Rejilla& lista = *f->flxDeclaraciones;
    ui::Rejilla& elegidos = *f->FlxSeleccionados;
    Clic(f->cmdBuscar);
    prueba::Criterio(lista, 1, QStringLiteral("mu"));
    Clic(f->cmdBuscar);
    const QStringList hallados = Nombres(lista);
    ASSERT_EQ(hallados.size(), 3);
    const QString resultado = QStringLiteral("3") + Texto(215) + QStringLiteral("Nombre empieza por 'MU' ");
    EXPECT_EQ(f->lblResultado1->text(), resultado);

    lista.setFocus();
    QTest::keyClick(&lista, Qt::Key_Return);
    Esperar();
    EXPECT_EQ(Nombres(elegidos), QStringList{hallados[0]});
    EXPECT_EQ(Nombres(lista), hallados);
    EXPECT_EQ(f->lblResultado1->text(), resultado);
    EXPECT_EQ(lista.Row(), 2);
    EXPECT_EQ(oExportar().CSCO(), lista.TextMatrix(2, 0).toInt());

    // Sorted by the identity number, the same three.
    prueba::Clic(lista, 0, 2);
    QStringList dnis = prueba::Columna(lista, 2, 3);
    EXPECT_TRUE(std::is_sorted(dnis.begin(), dnis.end())) << dnis.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(Nombres(lista).size(), 3);
    prueba::DobleClic(lista, 3, 1);
    const QString tercero = lista.TextMatrix(3, 1).trimmed();
    EXPECT_EQ(Nombres(elegidos).size(), 2);
    EXPECT_EQ(Nombres(elegidos).last(), tercero);
    EXPECT_EQ(prueba::Columna(lista, 2, 3), dnis);
    EXPECT_EQ(f->lblResultado1->text(), resultado);

    // Given back: the list found stays as it was.
    prueba::DobleClic(elegidos, 1, 1);
    EXPECT_EQ(Nombres(elegidos), QStringList{tercero});
    EXPECT_EQ(prueba::Columna(lista, 2, 3), dnis);
    EXPECT_EQ(Nombres(lista).size(), 3);
    EXPECT_EQ(f->lblResultado1->text(), resultado);
    Clic(f->CmdDeselTodos);
    EXPECT_TRUE(Nombres(elegidos).isEmpty());
    EXPECT_EQ(Nombres(lista).size(), 3);
    EXPECT_EQ(f->lblResultado1->text(), resultado);
    Clic(f->CmdSelTodos);
    EXPECT_EQ(Nombres(elegidos).size(), 3);
    EXPECT_EQ(Nombres(lista).size(), 3);
    EXPECT_EQ(prueba::TextosRecortados(*f), QStringList());

    // A search that finds nothing says so, and giving back keeps saying it.
    Clic(f->cmdBuscar);
    prueba::Criterio(lista, 1, QStringLiteral("zz"));
    Clic(f->cmdBuscar);
    const QString nada = Texto(65) + QStringLiteral("Nombre empieza por 'ZZ' ");
    EXPECT_EQ(f->lblResultado1->text(), nada);
    EXPECT_FALSE(f->CmdSelUno->isEnabled());
    prueba::DobleClic(elegidos, 1, 1);
    EXPECT_EQ(Nombres(elegidos).size(), 2);
    EXPECT_TRUE(Nombres(lista).isEmpty());
    EXPECT_EQ(f->lblResultado1->text(), nada);
    EXPECT_FALSE(f->CmdSelUno->isEnabled());
    EXPECT_FALSE(f->CmdSelTodos->isEnabled());
}

// A refusal keeps the window with its lists, choices and target, and writes nothing.
TEST_F(Ventanas, ARefusedExportKeepsTheWindowAsItWas) {
    Mod().Ejecutar("UPDATE T02_CONTRIBUYENTES SET T02_NUMEROC = 123456 WHERE T02_DNIC = 'P1'");
    FrmExportar* f = Abrir<FrmExportar>(m_->mnuExport);
    ASSERT_TRUE(f);
    Clic(f->CmdSelTodos);
    const QString destino = QString::fromStdString(bases_.Ruta("Contri.txt"));
    prueba::ElegirEnDialogo(f->cmdModificar, destino);
    Esperar();
    mensajes_.Olvidar();
    Clic(f->cmdAceptar);
    ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
    EXPECT_TRUE(mensajes_.Mostrados()[0].texto.startsWith(QStringLiteral("No se puede exportar el contribuyente P1 (")));
    EXPECT_EQ(ui::Formularios().Buscar<FrmExportar>(), f);
    EXPECT_EQ(Nombres(*f->FlxSeleccionados).size(), kContribuyentes);
    EXPECT_EQ(f->lblFichero->text(), destino);
    EXPECT_FALSE(QFile::exists(destino));
    QTest::keyClick(f->cmdCancelar, Qt::Key_Escape);
    Esperar();
    EXPECT_EQ(ui::Formularios().Buscar<FrmExportar>(), nullptr);
}

TEST_F(Ventanas, ImportingAFile) {
    // A file of the register's first three taxpayers and a line too short.
    cExportar& e = oExportar();
    e.TablaContriCLEAR();
    e.TablaContriExpCLEAR();
    const QString fichero = QString::fromStdString(bases_.Ruta("entrada/Contri.txt"));
    QDir().mkpath(ObtenerRuta(fichero));
    {
        QFile f(fichero);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (int32_t i = 1; i <= 3; ++i) {
            RegistroContribuyente r = prueba::Contribuyente();
            r.DNI = prueba::Nif(40000000 + i);
            f.write(std::get<QByteArray>(intercambio::Linea(r)));
        }
        f.write("O12345678ZCORTA\r\n");
    }
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        Idioma(idioma);
        m_->Anadir_captions();
        frmimport* f = Abrir<frmimport>(m_->mnuImport);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->Caption(), Texto(236));
        EXPECT_EQ(f->txtruta->text(), CarpetaPrograma() + QStringLiteral("/Contri.txt"));
        EXPECT_FALSE(f->chkauto->isChecked());
        EXPECT_FALSE(f->lblError->isVisible());
        EXPECT_EQ(prueba::ElegirEnDialogo(f->CmdDir, fichero), QStringLiteral("Archivo a importar..."));
        Esperar();
        EXPECT_EQ(f->txtruta->text(), fichero);
        f->chkauto->setFocus();
        QTest::keyClick(f->chkauto, Qt::Key_Space);
        EXPECT_TRUE(f->chkauto->isChecked());
        EXPECT_EQ(prueba::TextosRecortados(*f), QStringList());
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*m_), QStringLiteral("importar-") + Sufijo(idioma)));

        mensajes_.Olvidar();
        Clic(f->cmdace);
        const bool primera = *idioma == 'C';
        EXPECT_EQ((QStringList{f->lbltot->text(), f->lblimp->text(), f->lblinc->text(), f->lblsus->text(), f->lblign->text()}),
                  (QStringList{"4", "3", "1", primera ? "0" : "3", "0"}));
        ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
        EXPECT_EQ(mensajes_.Mostrados()[0].texto, SegunIdioma(QStringLiteral("Hay 1 contribuyente erroneo"),
                                                                   QStringLiteral("Zergadun bat okerra da")));
        EXPECT_TRUE(f->lblError->isVisible());
        EXPECT_EQ(f->lblError2->text(), FicheroErrores(fichero));
        EXPECT_TRUE(QFile::exists(f->lblError2->text()));
        EXPECT_FALSE(f->cmdace->isVisible());
        EXPECT_FALSE(f->CmdDir->isEnabled());
        EXPECT_EQ(f->cmdcan->text(), Texto(253));
        EXPECT_EQ(prueba::TextosRecortados(*f), QStringList());
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*m_), QStringLiteral("importar-hecho-") + Sufijo(idioma)));
        QTest::keyClick(f->cmdcan, Qt::Key_Escape);
        Esperar();
        EXPECT_EQ(ui::Formularios().Buscar<frmimport>(), nullptr);
        EXPECT_TRUE(m_->mnuUtilidades->menuAction()->isEnabled());
    }
    EXPECT_EQ(Mod().Cuenta("T02_CONTRIBUYENTES"), kContribuyentes + 3);

    // An error file this run could not write is not named: one there would be another run's.
    ASSERT_TRUE(QFile::remove(FicheroErrores(fichero)));
    ASSERT_TRUE(QDir().mkpath(FicheroErrores(fichero)));
    frmimport* f = Abrir<frmimport>(m_->mnuImport);
    ASSERT_TRUE(f);
    prueba::ElegirEnDialogo(f->CmdDir, fichero);
    Esperar();
    f->chkauto->setChecked(true);
    mensajes_.Olvidar();
    Clic(f->cmdace);
    EXPECT_EQ(f->lblinc->text(), QStringLiteral("1"));
    ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
    EXPECT_FALSE(f->lblError->isVisible());
    EXPECT_FALSE(f->lblError2->isVisible());
    QTest::keyClick(f->cmdcan, Qt::Key_Escape);
    Esperar();
}

// A file of 100,000 lines, none of them stored: the counts show all their six digits, and the
// label that names the error file keeps clear of Salir and of the frames, in both languages. The
// file is in UTF-16, whose lines are counted and refused whole without being read one by one, so
// that the run takes no longer than the counts need.
TEST_F(Ventanas, SixDigitCountsAndTheErrorFileLabelShowWhole) {
    const QString fichero = QString::fromStdString(bases_.Ruta("grande/Contri.txt"));
    QDir().mkpath(ObtenerRuta(fichero));
    {
        QFile f(fichero);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\xFF\xFE") + QByteArray("\r\0\n\0", 4).repeated(100000));
    }
    // The box of a control in the window's coordinates.
    auto caja = [](QWidget* f, QWidget* w) { return QRect(w->mapTo(f, QPoint()), w->size()); };
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        frmimport* f = Importar(idioma, fichero);
        ASSERT_TRUE(f);
        EXPECT_EQ((QStringList{f->lbltot->text(), f->lblimp->text(), f->lblinc->text(), f->lblsus->text(), f->lblign->text()}),
                  (QStringList{"100000", "0", "100000", "0", "0"}));
        ASSERT_TRUE(f->lblError->isVisible());
        EXPECT_EQ(prueba::TextosRecortados(*f), QStringList());
        for (QLabel* etiqueta : {f->lblError, f->lblError2}) {
            for (QWidget* otro : std::initializer_list<QWidget*>{f->cmdcan, f->fraResultados, f->fraFichero, f->chkauto}) {
                // A gap of a few pixels, as between the other controls.
                EXPECT_FALSE(caja(f, etiqueta).adjusted(-3, -3, 3, 3).intersects(caja(f, otro)))
                    << etiqueta->objectName().toStdString() << " touches " << otro->objectName().toStdString();
            }
        }
        EXPECT_FALSE(caja(f, f->lblError).intersects(caja(f, f->lblError2)));
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*m_), QStringLiteral("importar-grande-") + Sufijo(idioma)));
        QTest::keyClick(f->cmdcan, Qt::Key_Escape);
        Esperar();
    }
}

// A named pipe chosen in the file chooser is told as what it is as soon as Aceptar is pressed,
// without waiting for anything to be written into it, and the window stays as it was, so that
// the file meant can be chosen.
TEST_F(Ventanas, ANamedPipeChosenAsTheFileIsToldAndTheWindowStays) {
    const QString tubo = QString::fromStdString(bases_.Ruta("Contri.txt"));
    ASSERT_EQ(mkfifo(tubo.toLocal8Bit().constData(), 0600), 0);
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        frmimport* f = Importar(idioma, tubo);
        ASSERT_TRUE(f);
        ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
        EXPECT_EQ(mensajes_.Mostrados()[0].texto,
                  SegunIdioma(QStringLiteral("El nombre elegido es una tubería con nombre, no un fichero: elija el fichero que desea importar"),
                              QStringLiteral("Hautatutako izena izendun hodi bat da, ez fitxategi bat: aukeratu inportatu nahi duzun fitxategia")));
        EXPECT_TRUE(f->cmdace->isVisible());
        EXPECT_TRUE(f->CmdDir->isEnabled());
        EXPECT_EQ(f->cmdcan->text(), Texto(5));
        EXPECT_EQ(f->lbltot->text(), QStringLiteral("0"));
        EXPECT_FALSE(QFile::exists(FicheroErrores(tubo)));
        QTest::keyClick(f->cmdcan, Qt::Key_Escape);
        Esperar();
    }
}

// Names of folders and files are shown as they are on the disk, markup and all.
TEST_F(Ventanas, FileNamesShowAsTyped) {
    const QString carpeta = QString::fromStdString(bases_.Ruta("<b>datos</b> &amp; <i>copias</i>")) + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(carpeta));

    FrmExportar* e = Abrir<FrmExportar>(m_->mnuExport);
    ASSERT_TRUE(e);
    prueba::ElegirEnDialogo(e->cmdModificar, carpeta + QStringLiteral("<u>Contri</u>.txt"));
    Esperar();
    EXPECT_EQ(prueba::Mostrado(*e->lblFichero), carpeta + QStringLiteral("<u>Contri</u>.txt"));
    QTest::keyClick(e->cmdCancelar, Qt::Key_Escape);
    Esperar();

    const QString fichero = carpeta + QStringLiteral("Contri.txt");
    {
        QFile f(fichero);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("O12345678ZCORTA\r\n");
    }
    frmimport* i = Abrir<frmimport>(m_->mnuImport);
    ASSERT_TRUE(i);
    prueba::ElegirEnDialogo(i->CmdDir, fichero);
    Esperar();
    Clic(i->cmdace);
    EXPECT_EQ(prueba::Mostrado(*i->lblError2), carpeta + QStringLiteral("Errores.txt"));
    QTest::keyClick(i->cmdcan, Qt::Key_Escape);
    Esperar();
}

}  // namespace
