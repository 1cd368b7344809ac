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
#include "comun/TerceroEnMemoria.h"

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
        Sqlite f(bases_.Mod());
        return partes::Guardadas(f, csde);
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
