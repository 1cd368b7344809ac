#pragma once
// The records of a 60A, 60T or 60S declaration as the print run leaves them before it calls a
// page: the declaration, its first subject liable and first transferor, its presenter, with the
// parties stored on copies of the built databases (the pages count them there and look up the
// names of provinces, municipalities and concepts); and a recorded printer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QString>

#include "Declaraciones/Instancias.h"
#include "Declaraciones/cConcepto.h"
#include "Declaraciones/cDecDatos60x.h"
#include "General/Compartido.h"
#include "Grabadora.h"
#include "Impresion/Modelo60x.h"
#include "Presentadores/Instancias.h"
#include "Presentadores/cPreDatos.h"
#include "Terceros/Instancias.h"
#include "Terceros/TerceroSvr.h"
#include "Terceros/cTerDatos.h"
#include "comun/BasesPrueba.h"
#include "comun/Partes.h"
#include "comun/Sqlite.h"
#include "impresora/Printer.h"

// A page routine of the three models.
using Pagina60x = void (*)(impresora::Printer&, const QString&);

inline Pagina60x PaginaDelModelo(const QString& modelo) {
    if (modelo == QLatin1String("60T")) return ImprimirModelo60T;
    if (modelo == QLatin1String("60S")) return ImprimirModelo60S;
    return ImprimirModelo60A;
}

class Impreso60x : public ::testing::Test {
protected:
    static constexpr int32_t kCsde = 7;

    Impreso60x() {
        Valores().RutaBDMod = QString::fromStdString(bases_.Mod());
        Valores().RutaBDLec = QString::fromStdString(bases_.Lec());
        Valores().Idioma = 0;
        oDecDatos60x() = cDecDatos60x();
        oConcepto() = cConcepto();
        oTerDatos() = cTerDatos();
        oTerDatosTR() = cTerDatos();
        oPreDatos() = cPreDatos();
        Guardada("S", 1, "11111111H");
        Guardada("S", 2, "22222222J");
        Guardada("T", 1, "33333333P");
        Declaracion(QStringLiteral("60A"));
    }
    ~Impreso60x() override {
        Valores().RutaBDMod.clear();
        Valores().RutaBDLec.clear();
        Valores().Idioma = 0;
    }

    // A declaration of the model in euros with every value filled, the first of its two stored
    // subjects liable and of its one transferor loaded, and a presenter.
    void Declaracion(const QString& modelo) {
        cDecDatos60x& d = oDecDatos60x();
        d.CSDE(kCsde);
        d.MODELO(modelo);
        d.DNISP(QStringLiteral("11111111H"));
        d.NOMBRESP(QStringLiteral("GOIKOETXEA ARANA MIREN"));
        d.CSPR(3);
        d.FECHADEV(20240115);
        d.CODCON(modelo == QLatin1String("60S") ? QStringLiteral("CON") : modelo == QLatin1String("60T")
                                                                             ? QStringLiteral("TIU")
                                                                             : QStringLiteral("ONU"));
        d.TIPODOC(QStringLiteral("1"));
        d.NOTFED(QStringLiteral("LARRAÑAGA URIBE JOSU"));
        d.NUMPRO(QStringLiteral("1234"));
        d.EscribirIDENTIFICACION(QStringLiteral("VIVIENDA EN CALLE MAYOR 12, 2º IZQUIERDA"), 0);
        d.EscribirIDENTIFICACION(QStringLiteral("CON GARAJE ANEJO"), 1);
        for (int16_t i = 0; i < 3; ++i) {
            d.EscribirREFCAT(QStringLiteral("123456") + QString::number(i), i);
            d.EscribirRECIBI(QStringLiteral("8765432") + QString::number(i), i);
        }
        d.MONEDA(QStringLiteral("E"));
        d.VALORD(d.Redondeado(15000000));
        d.BASEI(d.Redondeado(18000000));
        d.PORRED(10);
        d.IMPRED(d.Redondeado(1800000));
        d.BASEL(d.Redondeado(16200000));
        d.TIPOIMP(7);
        d.CUOTA(d.Redondeado(1134000));
        d.PORBON(5);
        d.IMPBON(d.Redondeado(56700));
        d.TOTAL(d.Redondeado(1077300));
        d.BENEFICIO(QStringLiteral("VIVIENDA HABITUAL"));

        cTerDatos& s = oTerDatos();
        s.CSDE(kCsde);
        s.DNIT(QStringLiteral("11111111H"));
        s.NOMBRET(QStringLiteral("GOIKOETXEA ARANA MIREN"));
        s.DOMICILIOT(QStringLiteral("MAYOR"));
        s.NUMEROT(12);
        s.PISOT(QStringLiteral("2"));
        s.MANOT(QStringLiteral("IZQ"));
        s.TIPODOMI(QStringLiteral("N"));
        s.CODPROVT(QStringLiteral("20"));
        s.CODMUN(QStringLiteral("69"));
        s.CODPOST(QStringLiteral("20001"));

        cTerDatos& t = oTerDatosTR();
        t.CSDE(kCsde);
        t.DNIT(QStringLiteral("33333333P"));
        t.NOMBRET(QStringLiteral("PROMOCIONES ITSASO SL"));
        t.DOMICILIOT(QStringLiteral("ALCALÁ"));
        t.NUMEROT(0);
        t.TIPODOMI(QStringLiteral("N"));
        t.CODPROVT(QStringLiteral("28"));
        t.NOMMUN(QStringLiteral("ALCOBENDAS"));
        t.CODPOST(QStringLiteral("28100"));

        cPreDatos& pr = oPreDatos();
        pr.DNIP(QStringLiteral("44444444A"));
        pr.NOMBREP(QStringLiteral("GESTORIA ZUBIA"));
        pr.TELEFONOP(QStringLiteral("943123456"));
        pr.DOMICILIOP(QStringLiteral("PLAZA NUEVA"));
        pr.NUMEROP(3);
        pr.PISOP(QStringLiteral("1"));
        pr.MANOP(QStringLiteral("DCH"));
        pr.CODPROVP(QStringLiteral("20"));
        pr.CODMUNP(QStringLiteral("1"));
        pr.CODPOSP(QStringLiteral("20002"));
    }

    // A party stored for the declaration, as its save left it.
    void Guardada(const std::string& rol, int32_t cst, const std::string& dni) {
        ASSERT_TRUE(CrearTerceroSvr()->InsertarTercero(partes::Tercero(kCsde, rol, cst, 0, dni)));
    }
    void BorrarGuardadas() { Sqlite(bases_.Mod(), true).Ejecutar("DELETE FROM T06_TERCEROS"); }
    // A row of the concept catalogue, on the copy of the reference database.
    void Concepto(const std::string& sql) { Sqlite(bases_.Lec(), true).Ejecutar(sql); }

    // The page of the declaration's model for one copy, recorded.
    impresora::Trabajo Imprimir(const QString& copia) {
        const size_t antes = grabacion->Trabajos().size();
        PaginaDelModelo(oDecDatos60x().MODELO())(p, copia);
        EXPECT_EQ(grabacion->Trabajos().size(), antes + 1);
        return grabacion->Trabajos().empty() ? impresora::Trabajo{} : grabacion->Trabajos().back();
    }

    BasesPrueba bases_;
    std::shared_ptr<impresora::Grabacion> grabacion = std::make_shared<impresora::Grabacion>();
    impresora::Printer p{grabacion};
};

// The texts printed with their top at y (within a hundredth of a millimetre), left to right.
inline std::vector<impresora::Primitiva> TextosEn(const impresora::Trabajo& t, double y) {
    std::vector<impresora::Primitiva> r;
    for (const auto& d : t)
        if (d.tipo == impresora::Primitiva::Tipo::Texto && std::abs(d.y1 - y) < 0.01) r.push_back(d);
    std::sort(r.begin(), r.end(), [](const auto& a, const auto& b) { return a.x1 < b.x1; });
    return r;
}

// Whether the job holds a text.
inline bool Tiene(const impresora::Trabajo& t, const QString& texto) {
    for (const auto& d : t)
        if (d.tipo == impresora::Primitiva::Tipo::Texto && d.texto == texto) return true;
    return false;
}
