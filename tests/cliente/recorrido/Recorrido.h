#pragma once
// The whole program as its users drive it: started as `main` starts it on an installation of its
// own (copies of the built databases, the server library loaded by class identifier, every wait
// cut to nothing), then driven only through its windows. A printer that writes PDF files stands
// in for the office printer; the scripted message boxes record what the program says and answer
// as the user would.
#include <QApplication>
#include <QDir>
#include <QCheckBox>
#include <QStringList>

#include "ArranquePrograma.h"
#include "Arranque/Pantallas/FrmIdioma.h"
#include "General/Recursos.h"
#include "MDIQuelva.h"
#include "Contribuyentes/ModeloConDatos.h"
#include "cliente/general/Instalacion.h"
#include "cliente/ventanas/Formularios.h"
#include "cliente/ventanas/Usuario.h"
#include "comun/Capturas.h"
#include "comun/PalabrasPdf.h"
#include "comun/Sqlite.h"
#include "impresora/Destino.h"
#include "impresora/DialogoImpresora.h"
#include "impresora/Printers.h"
#include "ui/Anfitrion.h"
#include "ui/Boton.h"
#include "ui/Guardia.h"
#include "ui/Mensajes.h"

namespace prueba {

class Recorrido : public ::testing::Test {
protected:
    void TearDown() override {
        if (ui::Formulario* p = ui::Formularios().Principal()) p->Descargar();
        ui::Formularios().DescargarTodos();
        Esperar();
    }

    // The program started on the installation. Its first start asks for the language, which the
    // user picks with a click ("C" Spanish, "E" Basque), after unticking the look for a newer
    // version at every start (there is no network here). A later start (idioma 0) asks nothing.
    void Arrancar(const Instalacion& instalacion, char idioma) {
        if (idioma) idioma_ = idioma;
        int ventanas = 0;
        AlAparecer elegir([] { return ui::Formularios().Buscar<FrmIdioma>(); }, [&](QWidget& w) {
            ++ventanas;
            auto& f = static_cast<FrmIdioma&>(w);
            if (f.chkActOnline->isChecked()) Pulsar(f.chkActOnline);
            Pulsar(idioma == 'E' ? f.cmdeuskera : f.cmdcastellano);
        }, idioma ? 20000 : 0);
        ASSERT_EQ(programa_.Arrancar(instalacion.Carpeta()), ArranquePrograma::Resultado::Principal);
        // The language window comes at the main window's first activation.
        QElapsedTimer reloj;
        reloj.start();
        while (idioma && !elegir.Visto() && reloj.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        Esperar();
        ASSERT_EQ(ventanas, idioma ? 1 : 0) << "the language window";
        m_ = MDIQuelva::Actual();
        ASSERT_TRUE(m_);
        // A usual office screen, and the window of the user's attention.
        m_->setWindowState(Qt::WindowNoState);
        m_->resize(1024, 768);
        QApplication::setActiveWindow(m_);
        Esperar();
    }

    // Text in the user's language: the Spanish one or the Basque one.
    QString SegunIdioma(const char* castellano, const char* euskera) const {
        return QString::fromUtf8(idioma_ == 'E' ? euskera : castellano);
    }
    // A date as the user types it in the language: day first in Spanish, year first in Basque.
    QString Fecha(const char* dia, const char* mes, const char* anio) const {
        return idioma_ == 'E' ? QLatin1String(anio) + QLatin1String(mes) + QLatin1String(dia)
                              : QLatin1String(dia) + QLatin1String(mes) + QLatin1String(anio);
    }
    // The name of a picture of the walk in the docs, with the language.
    QString Captura(const char* que) const {
        return QStringLiteral("recorrido-") + QLatin1String(que) + (idioma_ == 'E' ? QStringLiteral("-euskera") : QStringLiteral("-castellano"));
    }
    void Fotografiar(const char* que) { EXPECT_TRUE(GuardarCaptura(ConTitulo(*m_), Captura(que))) << que; }

    // Everything the program said since the last look, and forgets it.
    QStringList Dicho() {
        QStringList textos;
        for (const ui::Mensaje& m : mensajes_.Mostrados()) textos << m.texto;
        mensajes_.Olvidar();
        return textos;
    }

    // A new taxpayer of that name saved as its form saves it, through the data server: whether it
    // was saved.
    static bool GuardarContribuyente(const QString& nombre) {
        NuevoContribuyenteConDomicilio();
        ModeloConDatos ficha;
        ficha.Cargar();
        ficha.Salir(QStringLiteral("txtnombrec"), nombre);
        bool guardado = false;
        ui::Proteger([&] { guardado = ficha.Aceptar(); });
        return guardado;
    }

    template <class F>
    static F* Abierta() {
        return ui::Formularios().Buscar<F>();
    }

    // The office printer, which leaves each printed page as a PDF file in the folder: the
    // printer dialog answers with it when the user opens it, and it stays the program's printer.
    struct ImpresoraPdf : impresora::DestinoPdf {
        using DestinoPdf::DestinoPdf;
        bool EsImpresora() const override { return true; }
    };
    std::shared_ptr<impresora::DestinoPdf> PrepararImpresora(const QString& carpeta) {
        QDir().mkpath(carpeta);
        auto pdf = std::make_shared<ImpresoraPdf>(carpeta, QStringLiteral("pagina"));
        dialogo_.Responder(impresora::RespuestaDialogo::Aceptado, pdf);
        return pdf;
    }

    ArranquePrograma programa_;
    ui::GuionMensajes mensajes_;
    impresora::GuionDialogoImpresora dialogo_;
    impresora::ListaImpresoras impresoras_{{QStringLiteral("PDF")}};
    MDIQuelva* m_ = nullptr;
    char idioma_ = 'C';
};

}  // namespace prueba
