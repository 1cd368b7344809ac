#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTimer>
#include <QToolButton>

#include "Arranque/Pantallas/FrmIdioma.h"
#include "Principal/MDIQuelva.h"
#include "Principal/frmAbout.h"
#include "Declaraciones/Instancias.h"
#include "Declaraciones/cDecDatos60x.h"
#include "General/Compartido.h"
#include "General/cImOf.h"
#include "Impresion/Pantallas/FrmImOf.h"
#include "Utilidades/Pantallas/FrmExportar.h"
#include "Utilidades/Pantallas/FrmTraspaso.h"
#include "Utilidades/Pantallas/FrmVersionCheck.h"
#include "Utilidades/Pantallas/frmimport.h"
#include "Arranque/Pantallas/EntornoPrograma.h"
#include "Arranque/Pantallas/frmPreferencias.h"
#include "Programa.h"
#include "comun/CarpetaCapturas.h"
#include "comun/Capturas.h"
#include "comun/Plazo.h"
#include "ui/Boton.h"

namespace {

class Dialogos : public prueba::ConServidor {
protected:
    void SetUp() override {
        ConServidor::SetUp();
        m = new MDIQuelva;
        m->Mostrar();
        prueba::Esperar();
    }
    // Shows the window modally and runs `mientras` while it is up; a window that never came up
    // fails the test instead of skipping what `mientras` checks.
    template <class F>
    void Modal(F* f, const std::function<void(F&)>& mientras) {
        auto corrido = std::make_shared<bool>(false);
        QTimer::singleShot(0, f, [f, mientras, corrido] {
            *corrido = true;
            EXPECT_TRUE(f->isVisible() && f->isModal()) << "the window is up and modal";
            // `mientras` may close the window, and then it is gone.
            const QPointer<F> ventana(f);
            mientras(*f);
            if (ventana && ventana->Cargado()) ventana->Descargar();
        });
        f->MostrarModal();
        prueba::Esperar();
        EXPECT_TRUE(*corrido) << "the window was never up";
    }
    MDIQuelva* m = nullptr;
};

TEST_F(Dialogos, TheLanguageWindowNamesEachLanguageInBothLanguages) {
    struct Caso {
        const char* idioma;
        const char* caption;
        const char* marco;
        const char* castellano;
        const char* euskera;
    };
    const Caso casos[] = {
        {"C", "Selección de Idioma/Hautatu Hizkuntza", "Idioma/Hizkuntza", "&Castellano\n\nGaztelania", "&Euskera\n\nEuskara"},
        {"E", "Hautatu Hizkuntza/Selección de Idioma", "Hizkuntza/Idioma", "&Gaztelera\n\nCastellano", "&Euskara\n\nEuskera"},
    };
    for (const Caso& c : casos) {
        Idioma(c.idioma);
        auto* f = new FrmIdioma;
        f->Cargar();
        EXPECT_EQ(f->Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(f->Frame1->title(), QString::fromUtf8(c.marco));
        EXPECT_EQ(f->cmdcastellano->text(), QString::fromUtf8(c.castellano));
        EXPECT_EQ(f->cmdeuskera->text(), QString::fromUtf8(c.euskera));
        EXPECT_EQ(f->chkActOnline->text().replace(QLatin1Char('\n'), QLatin1Char(' ')),
                  QStringLiteral("¿desea que se le informe sobre la existencia de actualizaciones cada vez que se inicie el programa?"));
        f->Descargar();
        prueba::Esperar();
    }
}

// The box opens ticked for a setting undecided or on, and opening stores nothing: only each click
// stores the box, ticked as 1, cleared as 0, and closing keeps the last click's value.
TEST_F(Dialogos, TheLanguageWindowsBoxStoresEachClickAndNothingAsItOpens) {
    struct Caso {
        int16_t act;
        bool marcada;
        int clics;
        std::vector<int16_t> guardado;  // as it opened, then after each click
    };
    const Caso casos[] = {
        {-1, true, 0, {-1}},
        {-1, true, 2, {-1, 0, 1}},
        {1, true, 0, {1}},
        {1, true, 2, {1, 0, 1}},
        {0, false, 0, {0}},
        {0, false, 1, {0, 1}},
    };
    for (const char* idioma : {"C", "E"}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(idioma) + " " + std::to_string(c.act) + " " + std::to_string(c.clics));
            Ajustes(idioma, c.act);
            bool marcada = !c.marcada;
            std::vector<int16_t> guardado;
            Modal<FrmIdioma>(new FrmIdioma, [&](FrmIdioma& f) {
                marcada = f.chkActOnline->isChecked();
                guardado.push_back(ActOnline());
                for (int i = 0; i < c.clics; ++i) {
                    QTest::mouseClick(f.chkActOnline, Qt::LeftButton, {}, QPoint(8, f.chkActOnline->height() / 2));
                    guardado.push_back(ActOnline());
                }
                f.close();
            });
            EXPECT_EQ(marcada, c.marcada);
            EXPECT_EQ(guardado, c.guardado);
            EXPECT_EQ(ActOnline(), c.guardado.back()) << "after the close box";
        }
    }
}

TEST_F(Dialogos, UntickingTheBoxStoresZeroAtOnceEvenWhenTheWindowIsThenClosed) {
    Ajustes("C", -1);
    Modal<FrmIdioma>(new FrmIdioma, [this](FrmIdioma& f) {
        QTest::mouseClick(f.chkActOnline, Qt::LeftButton, {}, QPoint(8, f.chkActOnline->height() / 2));
        EXPECT_EQ(ActOnline(), 0);
        f.close();
    });
    EXPECT_EQ(ActOnline(), 0);
    EXPECT_EQ(IdiomaGuardado(), "C") << "closed without choosing a language";
    EXPECT_EQ(m->Caption(), QStringLiteral("Quelvaro"));
}

TEST_F(Dialogos, TheLanguageWindowFocusesTheCurrentLanguage) {
    struct Caso {
        const char* idioma;
        bool castellano;
    };
    for (const Caso& c : {Caso{"C", true}, Caso{"E", false}, Caso{"", false}}) {
        Idioma(c.idioma);
        Modal<FrmIdioma>(new FrmIdioma, [&](FrmIdioma& f) {
            QWidget* esperado = c.castellano ? static_cast<QWidget*>(f.cmdcastellano) : f.cmdeuskera;
            EXPECT_EQ(f.focusWidget(), esperado) << "'" << c.idioma << "'";
            // And shows it from the start: the button looks otherwise once Tab takes the focus on.
            ASSERT_TRUE(QTest::qWaitFor([&] { return esperado->hasFocus(); }, prueba::kPlazoMs)) << "the window never became the active one";
            const QImage conFoco = esperado->grab().toImage();
            QTest::keyClick(esperado, Qt::Key_Tab);
            EXPECT_NE(f.focusWidget(), esperado);
            EXPECT_NE(esperado->grab().toImage(), conFoco) << "no mark of the focus on '" << c.idioma << "'";
        });
    }
}

// Every window starts on the control its user starts at, the chosen option where a group of
// options comes first (the stored language in the preferences, in Basque too), and shows that
// focus from the first moment, not only once Tab has moved it: the control looks otherwise when the
// focus leaves it. In both languages.
TEST_F(Dialogos, EveryWindowShowsItsFirstFocusFromTheStart) {
    struct Caso {
        const char* ventana;
        std::function<ui::Formulario*()> crear;
        bool modal;
        const char* castellano;  // the control the focus starts on, in each language
        const char* euskera;
    };
    const auto impresion = [] {
        oDecDatos60x() = cDecDatos60x();
        oDecDatos60x().CSDE(5);
        oDecDatos60x().MODELO(QStringLiteral("60A"));
        oDecDatos60x().MONEDA(QStringLiteral("E"));
        oImOf().CSDE(5);
        oImOf().MODELO(QStringLiteral("60A"));
        oImOf().ENTRADA(QStringLiteral("A"));
        return new FrmImOf;
    };
    const Caso casos[] = {
        {"frmPreferencias", [] { return new frmPreferencias; }, true, "optCast", "optEusk"},
        {"frmAbout", [] { return new frmAbout; }, true, "cmdAceptar", "cmdAceptar"},
        // The versions are the same: nothing to download.
        {"FrmVersionCheck", [] { return new FrmVersionCheck; }, true, "CmdContinuar", "CmdContinuar"},
        // A declaration without a presenter: the presenter's options are closed, the official
        // form is the first choice.
        {"FrmImOf", impresion, false, "optTipoImpreso(0)", "optTipoImpreso(0)"},
        {"FrmExportar", [] { return new FrmExportar; }, false, "cmdBuscar", "cmdBuscar"},
        {"frmimport", [] { return new frmimport; }, false, "CmdDir", "CmdDir"},
        {"FrmTraspaso", [] { return new FrmTraspaso; }, false, "CmdDir", "CmdDir"},
    };
    QString idiomaActual;
    const auto comprobar = [&idiomaActual](ui::Formulario& f, const char* nombre) {
        auto* esperado = f.findChild<QWidget*>(QLatin1String(nombre));
        ASSERT_TRUE(esperado) << nombre;
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.fase() == ui::Fase::Abierta && f.isAncestorOf(QApplication::focusWidget()); }, prueba::kPlazoMs))
            << "the focus never stood in the window";
        EXPECT_EQ(QApplication::focusWidget(), esperado) << "the focus is on " << QApplication::focusWidget()->objectName().toStdString();
        const QImage conFoco = esperado->grab().toImage();
        // The window as the user first sees it, for a look in each language.
        f.window()->grab().save(prueba::CarpetaCapturas() + QStringLiteral("/foco-%1-%2.png").arg(QLatin1String(f.metaObject()->className()), idiomaActual));
        esperado->clearFocus();
        EXPECT_NE(esperado->grab().toImage(), conFoco) << "no mark of the focus on " << nombre;
    };
    for (const char* idioma : {"C", "E"}) {
        Idioma(idioma);
        idiomaActual = QLatin1String(idioma);
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(idioma) + " " + c.ventana);
            const char* esperado = *idioma == 'C' ? c.castellano : c.euskera;
            ui::Formulario* f = c.crear();
            if (c.modal) {
                Modal<ui::Formulario>(f, [&](ui::Formulario& v) { comprobar(v, esperado); });
                continue;
            }
            // The main window is the active one, as after the menu that opens the screen.
            QApplication::setActiveWindow(m);
            f->Mostrar();
            comprobar(*f, esperado);
            f->Descargar();
            ui::Formularios().DescargarTodos(QStringLiteral("MDIQuelva"));
            prueba::Esperar();
        }
    }
}

// Enter on the language that has the focus chooses it, as Space does.
TEST_F(Dialogos, EnterOnALanguageChoosesIt) {
    Ajustes("E", 0);
    bool abierta = false;
    Modal<FrmIdioma>(new FrmIdioma, [&](FrmIdioma& f) {
        ASSERT_EQ(f.focusWidget(), f.cmdeuskera);
        QTest::keyClick(f.cmdeuskera, Qt::Key_Tab);
        ASSERT_EQ(f.focusWidget(), f.cmdcastellano);
        const QPointer<FrmIdioma> ventana(&f);
        QTest::keyClick(f.cmdcastellano, Qt::Key_Return);
        prueba::Esperar();
        abierta = ventana && ventana->Cargado();
    });
    EXPECT_FALSE(abierta);
    EXPECT_EQ(IdiomaGuardado(), "C");
}

TEST_F(Dialogos, PreferencesStoreOnlyOnAceptar) {
    Ajustes("C", 0);
    auto* f = new frmPreferencias;
    Modal<frmPreferencias>(f, [](frmPreferencias& p) {
        EXPECT_FALSE(p.chkActOnline->isChecked());
        EXPECT_TRUE(p.optCast->isChecked());
        EXPECT_EQ(p.Caption(), QStringLiteral("Preferencias"));
        EXPECT_EQ(p.chkActOnline->text(), QStringLiteral("Activar actualizaciones al iniciar programa "));
        QTest::mouseClick(p.chkActOnline, Qt::LeftButton, {}, QPoint(8, p.chkActOnline->height() / 2));
        QTest::mouseClick(p.optEusk, Qt::LeftButton, {}, QPoint(8, p.optEusk->height() / 2));
        EXPECT_EQ(p.IdiomaElegido(), QStringLiteral("E"));
        p.cmdCancelar->click();
    });
    EXPECT_EQ(ActOnline(), 0);
    EXPECT_EQ(IdiomaGuardado(), "C");
    EXPECT_EQ(m->Caption(), QStringLiteral("Quelvaro"));

    Modal<frmPreferencias>(new frmPreferencias, [](frmPreferencias& p) {
        QTest::mouseClick(p.chkActOnline, Qt::LeftButton, {}, QPoint(8, p.chkActOnline->height() / 2));
        QTest::mouseClick(p.optEusk, Qt::LeftButton, {}, QPoint(8, p.optEusk->height() / 2));
        p.cmdAceptar->click();
    });
    EXPECT_EQ(ActOnline(), 1);
    EXPECT_EQ(IdiomaGuardado(), "E");
    EXPECT_EQ(m->Caption(), QStringLiteral("Bilortzak"));
    EXPECT_EQ(m->mnuPreferencias->text(), QStringLiteral("&Lehentasunak"));

    // Unticked and accepted: 0.
    Modal<frmPreferencias>(new frmPreferencias, [](frmPreferencias& p) {
        EXPECT_TRUE(p.chkActOnline->isChecked());
        EXPECT_TRUE(p.optEusk->isChecked());
        EXPECT_EQ(p.Caption(), QStringLiteral("Lehentasunak"));
        EXPECT_EQ(p.cmdAceptar->text(), QStringLiteral("&Ados"));
        QTest::mouseClick(p.chkActOnline, Qt::LeftButton, {}, QPoint(8, p.chkActOnline->height() / 2));
        p.cmdAceptar->click();
    });
    EXPECT_EQ(ActOnline(), 0);
    EXPECT_EQ(IdiomaGuardado(), "E");
}

TEST_F(Dialogos, InPreferencesEscapeCancelsAndEnterAccepts) {
    Ajustes("C", 0);
    Modal<frmPreferencias>(new frmPreferencias, [](frmPreferencias& p) {
        QTest::mouseClick(p.chkActOnline, Qt::LeftButton, {}, QPoint(8, p.chkActOnline->height() / 2));
        QTest::mouseClick(p.optEusk, Qt::LeftButton, {}, QPoint(8, p.optEusk->height() / 2));
        QTest::keyClick(p.optEusk, Qt::Key_Escape);
        EXPECT_FALSE(p.Cargado()) << "Escape closes the window";
    });
    EXPECT_EQ(ActOnline(), 0);
    EXPECT_EQ(IdiomaGuardado(), "C");

    Modal<frmPreferencias>(new frmPreferencias, [](frmPreferencias& p) {
        QTest::mouseClick(p.chkActOnline, Qt::LeftButton, {}, QPoint(8, p.chkActOnline->height() / 2));
        QTest::mouseClick(p.optEusk, Qt::LeftButton, {}, QPoint(8, p.optEusk->height() / 2));
        QTest::keyClick(p.chkActOnline, Qt::Key_Return);
        EXPECT_FALSE(p.Cargado()) << "Enter accepts";
    });
    EXPECT_EQ(ActOnline(), 1);
    EXPECT_EQ(IdiomaGuardado(), "E");
    EXPECT_EQ(m->Caption(), QStringLiteral("Bilortzak"));
}

TEST_F(Dialogos, PreferencesShowTheStoredSettingsAtEveryActivation) {
    struct Caso {
        int16_t act;
        const char* idioma;
        bool marcada, castellano;
    };
    for (const Caso& c : {Caso{-1, "C", false, true}, Caso{1, "", true, false}, Caso{0, "E", false, false}}) {
        Ajustes(c.idioma, c.act);
        auto* p = new frmPreferencias;
        Modal<frmPreferencias>(p, [&](frmPreferencias& f) {
            EXPECT_EQ(f.chkActOnline->isChecked(), c.marcada) << c.act;
            EXPECT_EQ(f.optCast->isChecked(), c.castellano) << c.idioma;
            EXPECT_EQ(f.optEusk->isChecked(), !c.castellano) << c.idioma;
            // A change not accepted is dropped when the window is activated again.
            f.chkActOnline->setChecked(!c.marcada);
            f.optEusk->setChecked(c.castellano);
            QEvent activar(QEvent::WindowActivate);
            QApplication::sendEvent(m, &activar);
            QApplication::sendEvent(&f, &activar);
            EXPECT_EQ(f.chkActOnline->isChecked(), c.marcada) << c.act;
            EXPECT_EQ(f.optCast->isChecked(), c.castellano) << c.idioma;
        });
    }
}

TEST_F(Dialogos, TheAboutWindowInEachLanguage) {
    struct Caso {
        const char* idioma;
        const char* caption;
        const char* version;
        const char* titulo;
        const char* boton;
    };
    const Caso casos[] = {
        {"C", "Quelvaro", "Versión 1.27.1", "IMPUESTO SOBRE QUELVARO PATRIMONIALES Y ACTOS JURÍDICOS DOCUMENTADOS.", "&Aceptar"},
        {"E", "Bilortzak", "1.27.1 bertsioa", "ONDARE BILORTZEN ETA EGINTZA JURIDIKO DOKUMENTATUEN GAINEKO ZERGA.", "&Ados"},
    };
    // A main window away from the corner of the screen, which the about window opens over.
    m->setWindowState(Qt::WindowNoState);
    m->setGeometry(300, 200, 700, 500);
    prueba::Esperar();
    for (const Caso& c : casos) {
        CambiarIdiomaPrograma(QString::fromLatin1(c.idioma));
        bool visto = false;
        QTimer::singleShot(0, [&] {
            auto* a = ui::Formularios().Buscar<frmAbout>();
            ASSERT_NE(a, nullptr);
            visto = true;
            EXPECT_EQ(a->Caption(), QString::fromUtf8(c.caption));
            EXPECT_EQ(a->lblVersion->text(), QString::fromUtf8(c.version));
            EXPECT_EQ(a->lblTitulo->text(), QString::fromUtf8(c.titulo));
            EXPECT_EQ(a->cmdAceptar->text(), QString::fromUtf8(c.boton));
            EXPECT_TRUE(a->lblDescription->text().contains(QStringLiteral("60A, 60S, 60T")));
            // Centred over the main window, to the width of the window's frame.
            EXPECT_LE((a->geometry().center() - m->geometry().center()).manhattanLength(), 4);
            // Escape closes it, as its one button is also the cancel button.
            QTest::keyClick(a->cmdAceptar, Qt::Key_Escape);
        });
        m->mnuacerca->trigger();
        prueba::Esperar();
        EXPECT_TRUE(visto);
        EXPECT_EQ(ui::Formularios().Buscar<frmAbout>(), nullptr);
    }
}

// The texts of the buttons of the modal window up now, without their access keys, and that window.
QStringList BotonesDelModal(QWidget*& modal) {
    modal = QApplication::activeModalWidget();
    QStringList textos;
    if (!modal) return textos;
    for (QPushButton* b : modal->findChildren<QPushButton*>())
        if (b->isVisible()) textos << b->text().remove(QLatin1Char('&'));
    return textos;
}

// The texts of the labels of the modal window up now, without their access keys.
QStringList EtiquetasDelModal(QWidget* modal) {
    QStringList textos;
    for (QLabel* l : modal->findChildren<QLabel*>())
        if (l->isVisible() && !l->text().isEmpty()) textos << l->text().remove(QLatin1Char('&'));
    return textos;
}

// The message boxes' buttons and Qt's own windows (the file chooser of backup and restore) speak
// the language of the interface: Qt's Spanish, and in Basque the program's own translation. The
// chooser's type column calls a folder a folder in the language too, and its list of kinds names
// the database files in it.
TEST_F(Dialogos, TheMessageBoxesAndTheFileChooserSpeakTheLanguageOfTheInterface) {
    struct Caso {
        const char* idioma;
        const char* captura;
        QStringList pregunta, aviso, botonesFicheros, etiquetasFicheros, tipos;
        QString no, atras, carpeta;
    };
    const Caso casos[] = {
        {"C", "castellano", {"Sí", "No", "Cancelar"}, {"Aceptar"}, {"Abrir", "Cancelar"},
         {"Ver en:", "Nombre de fichero:", "Ficheros de tipo:"}, {"archivos mdb (*.mdb)"}, "No", "Atrás", "Carpeta"},
        {"E", "euskera", {"Bai", "Ez", "Utzi"}, {"Ados"}, {"Ireki", "Utzi"},
         {"Begiratu hemen:", "Fitxategiaren izena:", "Fitxategi mota:"}, {"mdb fitxategiak (*.mdb)"}, "Ez", "Atzera", "Karpeta"},
    };
    EntornoPrograma entorno;
    SvrOrbeLib::Entorno* anterior = SvrOrbeLib::InstalarEntorno(&entorno);
    // The real message boxes, not the scripted ones.
    ui::ServicioMensajes* guion = ui::InstalarServicioMensajes(nullptr);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        CambiarIdiomaPrograma(QString::fromLatin1(c.idioma));
        QStringList pregunta, aviso, botonesFicheros, etiquetasFicheros, tipos;
        QString atras, carpeta;
        QTimer::singleShot(0, [&] {
            QWidget* modal = nullptr;
            pregunta = BotonesDelModal(modal);
            if (!modal) return;
            EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*modal), QStringLiteral("mensaje-") + QLatin1String(c.captura)));
            QPushButton* no = nullptr;
            for (QPushButton* b : modal->findChildren<QPushButton*>())
                if (b->text().remove(QLatin1Char('&')) == c.no) no = b;
            // Without its button the box is closed all the same, so that the test fails instead of waiting.
            if (no) QTest::mouseClick(no, Qt::LeftButton);
            else QTest::keyClick(modal, Qt::Key_Escape);
        });
        EXPECT_EQ(ui::MsgBox(Texto(170), ui::mb::YesNoCancel + ui::mb::Question, Texto(98)), ui::mb::No);
        QTimer::singleShot(0, [&] {
            QWidget* modal = nullptr;
            aviso = BotonesDelModal(modal);
            if (modal) QTest::keyClick(modal, Qt::Key_Return);
        });
        ui::MsgBox(Texto(98), ui::mb::Information);
        QTimer::singleShot(0, [&] {
            QWidget* modal = nullptr;
            botonesFicheros = BotonesDelModal(modal);
            if (!modal) return;
            etiquetasFicheros = EtiquetasDelModal(modal);
            if (auto* b = modal->findChild<QToolButton*>(QStringLiteral("backButton"))) atras = b->toolTip();
            // The type column of the folder the chooser shows, as its row in the folder above it.
            auto* elegir = qobject_cast<QFileDialog*>(modal);
            auto* modelo = modal->findChild<QFileSystemModel*>();
            if (elegir && modelo) carpeta = modelo->index(elegir->directory().absolutePath(), 2).data().toString();
            if (elegir) tipos = elegir->nameFilters();
            EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*modal), QStringLiteral("elegir-fichero-") + QLatin1String(c.captura)));
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        // Qt's chooser keeps the width of its side bar from the last one shown, in the user's
        // settings: the pictures show it as it first comes up in the language.
        QSettings(QSettings::UserScope, QStringLiteral("QtProject")).remove(QStringLiteral("FileDialog/sidebarWidth"));
        m->mnuRestore->trigger();
        prueba::Esperar();
        EXPECT_EQ(pregunta, c.pregunta);
        EXPECT_EQ(aviso, c.aviso);
        EXPECT_EQ(botonesFicheros, c.botonesFicheros);
        for (const QString& e : c.etiquetasFicheros) EXPECT_TRUE(etiquetasFicheros.contains(e)) << e.toStdString();
        EXPECT_EQ(atras, c.atras);
        EXPECT_EQ(carpeta, c.carpeta);
        EXPECT_EQ(tipos, c.tipos);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    ui::InstalarServicioMensajes(guion);
    SvrOrbeLib::InstalarEntorno(anterior);
}

}  // namespace
