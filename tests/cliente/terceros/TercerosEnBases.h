#pragma once
// The party layer on copies of the built databases: the user database the program uses is the
// copy, both collections start and end Nothing, and rows can be laid out and looked at with
// plain SQLite beside the data server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QString>

#include "General/Compartido.h"
#include "Terceros/Instancias.h"
#include "Terceros/TerceroSvr.h"
#include "comun/BasesPrueba.h"
#include "comun/Partes.h"
#include "comun/Sqlite.h"

class TercerosEnBases : public ::testing::Test {
protected:
    TercerosEnBases() : rutaAntes_(Valores().RutaBDMod) {
        Valores().RutaBDMod = QString::fromStdString(bases_.Mod());
        VaciarColecciones();
    }
    ~TercerosEnBases() override {
        VaciarColecciones();
        Valores().RutaBDMod = rutaAntes_;
    }

    static void VaciarColecciones() {
        colSujetosPasivos().Nothing();
        colTransmitentes().Nothing();
    }

    // A party stored for a declaration, as an earlier save left it.
    void Guardada(int32_t csde, const std::string& rol, int32_t cst, const std::string& dni,
                  int32_t csco = 0, double parte = 50) {
        ASSERT_TRUE(CrearTerceroSvr()->InsertarTercero(partes::Tercero(csde, rol, cst, csco, dni, parte)));
    }
    // A taxpayer of the register under its own key.
    void Contribuyente(int32_t csco, const std::string& dni, double numsp = 0, double numtr = 0) {
        Sqlite f(bases_.Mod(), true);
        partes::ContribuyenteDirecto(f, csco, dni, numsp, numtr);
    }

    // The stored parties of a declaration, one text each: role, number and identity number
    // ("S1 11111111H"), by role and number.
    std::vector<std::string> Guardadas(int32_t csde) {
        std::vector<std::string> filas;
        for (const auto& f : Sqlite(bases_.Mod()).Filas(
                 "Select T06_CLAVEST || T06_CST || ' ' || trim(T06_DNIT) From T06_TERCEROS "
                 "Where T06_CSDE = " + std::to_string(csde) + " Order by T06_CLAVEST, T06_CST"))
            filas.push_back(f[0]);
        return filas;
    }
    std::string Contadores(int32_t csco) {
        Sqlite f(bases_.Mod());
        return partes::Contadores(f, csco);
    }
    // Every taxpayer row, every column, to tell whether anything in the register changed.
    std::vector<Sqlite::Fila> Registro() {
        return Sqlite(bases_.Mod()).Filas("Select * From T02_CONTRIBUYENTES Order by T02_CSCO");
    }

    BasesPrueba bases_;

private:
    QString rutaAntes_;
};

// A party of the collections as the party screens leave it.
inline cTerceros Parte(int16_t cst, const QString& dni, const QString& claveope = QString(),
                       int32_t csco = 0, double porcen = 50) {
    cTerceros t;
    t.CST(cst);
    t.DNI(dni);
    t.NOMBRE(QStringLiteral("NOMBRE ") + dni);
    t.CLAVEOPE(claveope);
    t.CSCO(csco);
    t.TIPODNI(QStringLiteral("O"));
    t.TIPODOMI(QStringLiteral("N"));
    t.SIGLAS(QStringLiteral("CL"));
    t.DIRECCION(QStringLiteral("MAYOR"));
    t.CODPROV(QStringLiteral("20"));
    t.CODPOS(QStringLiteral("20001"));
    t.CODMUN(QStringLiteral("69"));
    t.PORCEN(porcen);
    return t;
}
