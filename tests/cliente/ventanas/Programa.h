#pragma once
// The program as the window tests start it: copies of the built databases reached through the
// server library, the settings read as start-up reads them, and the message boxes scripted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

#include "General/Compartido.h"
#include "General/Recursos.h"
#include "General/Pantallas/TraduccionQt.h"
#include "Principal/MDIQuelva.h"
#include "General/cActOnline.h"
#include "General/cGeneral.h"
#include "SvrOrbeLib/SvrOrbeLib.h"
#include "comun/BasesPrueba.h"
#include "comun/Sqlite.h"
#include "ui/Anfitrion.h"
#include "ui/FormularioMDI.h"
#include "ui/Mensajes.h"

// Texts as the failures of the tests show them.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join(QStringLiteral("; ")).toStdString() << ']'; }

namespace prueba {

struct Declaracion {
    int32_t csde;
    std::string modelo, nombre;
};

// Lets the events now waiting run, and the forms unloaded meanwhile go.
inline void Esperar() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class ConServidor : public ::testing::Test {
protected:
    void SetUp() override {
        SvrOrbeLib::RegistrarClases();
        ValoresGenerales& v = Valores();
        v.RutaTablas = QString::fromStdString(bases_.Carpeta()) + QLatin1Char('/');
        v.RutaBDLec = QString::fromStdString(bases_.Lec());
        v.RutaBDMod = QString::fromStdString(bases_.Mod());
        v.VersionPrograma = QStringLiteral("1.27.1");
        Ajustes("C", 0);
    }
    void TearDown() override {
        if (ui::Formulario* p = ui::Formularios().Principal()) p->Descargar();
        ui::Formularios().DescargarTodos();
        Esperar();
        EXPECT_TRUE(ui::Formularios().Cargados().empty());
    }

    // The settings stored in the user database, then read as start-up reads them, the message
    // boxes' buttons and the toolkit's dialogs put into their language as start-up puts them.
    void Ajustes(const std::string& idioma, int16_t actOnline) {
        Mod().Ejecutar("UPDATE T00_GENERAL SET T00_Idioma = '" + idioma + "', T00_ActOnline = " + std::to_string(actOnline));
        oActOnline().ObtenerURLAct();
        oGeneral().LeerIdioma();
        oActOnline().LeerActOnline();
        TraducirQt();
    }
    void Idioma(const std::string& codigo) { Ajustes(codigo, ActOnline()); }
    std::string IdiomaGuardado() { return Mod().Valor("SELECT T00_Idioma FROM T00_GENERAL"); }
    int16_t ActOnline() { return static_cast<int16_t>(std::stoi(Mod().Valor("SELECT T00_ActOnline FROM T00_GENERAL"))); }

    // The user database holds exactly these declarations, taxpayers and presenters.
    void Declaraciones(const std::vector<Declaracion>& lista) {
        Mod().Ejecutar("DELETE FROM T03_COMUNDECLA");
        for (const auto& d : lista)
            Mod().Ejecutar("INSERT INTO T03_COMUNDECLA (T03_CSDE, T03_MODELO, T03_NOMBRESP, T03_FECHADT, T03_MONEDA) VALUES (" +
                           std::to_string(d.csde) + ", '" + d.modelo + "', '" + d.nombre + "', 20240105, 'E')");
    }
    void Contribuyentes(int n) { Filas("T02_CONTRIBUYENTES", "T02_NOMBREC", n); }
    void Presentadores(int n) { Filas("T01_PRESENTADORES", "T01_NOMBREP", n); }

    // A main window, loaded and shown, for the windows that are opened over it.
    MDIQuelva* AbrirPrincipal() {
        auto* m = new MDIQuelva;
        m->Mostrar();
        Esperar();
        return m;
    }
    // The same, active and at a size of its own instead of maximised, so that the windows opened
    // over it take their usual places and a picture of it stays small.
    MDIQuelva* AbrirPrincipal(int ancho, int alto) {
        MDIQuelva* m = AbrirPrincipal();
        m->setWindowState(Qt::WindowNoState);
        m->resize(ancho, alto);
        QApplication::setActiveWindow(m);
        Esperar();
        return m;
    }

    Sqlite Mod() { return Sqlite(bases_.Mod(), true); }

    // The ids of the texts shown, in the current language.
    std::vector<int> Mostrados() {
        std::vector<int> ids;
        for (const ui::Mensaje& m : mensajes_.Mostrados()) ids.push_back(IdDe(m.texto));
        return ids;
    }
    // The id of a text of the string table in the current language; -1 for a text not in it.
    static int IdDe(const QString& texto) {
        for (int id = 1; id <= 432; ++id)
            if (LoadResString(::Idioma() + id) == texto) return id;
        return -1;
    }

    BasesPrueba bases_;
    ui::GuionMensajes mensajes_;

private:
    void Filas(const std::string& tabla, const std::string& nombre, int n) {
        Mod().Ejecutar("DELETE FROM " + tabla);
        for (int i = 1; i <= n; ++i) Mod().Ejecutar("INSERT INTO " + tabla + " (" + nombre + ") VALUES ('NOMBRE " + std::to_string(i) + "')");
    }
};

}  // namespace prueba
