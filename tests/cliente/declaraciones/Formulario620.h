#pragma once
// The model of the 620 entry form on copies of the built databases, opened as the screens around
// the form open it.
#include <optional>
#include <string>
#include <vector>

#include "DejarCaja.h"
#include "Declaraciones/Declaracion620.h"
#include "Programa.h"
#include "Registros.h"
#include "comun/Partes.h"
#include "ui/Mensajes.h"

class Formulario620 : public Programa {
protected:
    // A new declaration as the main window opens it.
    Declaracion620& Nueva(const char* lista = "") {
        Olvidar();
        cDecDatos620& d = oDecDatos620();
        d.ENTRADA("A");
        d.MODO("A");
        d.MODELO("620");
        d.LISTA(lista);
        m.emplace();
        m->Abrir();
        return *m;
    }
    // A stored declaration opened (MODO "C") or copied ("D") from the list of all declarations.
    Declaracion620& Abierta(int32_t csde, const char* modo = "C") {
        Olvidar();
        cDecDatos620& d = oDecDatos620();
        d.ENTRADA("A");
        d.MODO(modo);
        d.LISTA("D");
        d.CSDE(csde);
        m.emplace();
        m->Abrir();
        return *m;
    }
    // The user leaves a box of the open form with its text.
    void Dejar(const char* caja, const QString& texto) { DejarCaja(m->Cajas(), caja, texto); }
    // What a box of the open form shows.
    QString EnCaja(const char* caja) { return MostradoCaja(m->Cajas(), caja); }
    // A stored declaration as an earlier save left it.
    int32_t Guardada(const char* moneda, double precio, double base, int32_t fecha = 20010615) {
        namespace D620 = SvrQuelva::vBufferDeclaracion620;
        vb::Variant b = vb::Variant::Array(0, D620::Ultimo);
        b(D620::CSDE) = int32_t{0};
        b(D620::REFERENCIA) = "REF";
        b(D620::CSPR) = int32_t{0};
        b(D620::MODELO) = "620";
        b(D620::DNISP) = "11111111H";
        b(D620::NOMBRESP) = "COMPRADOR";
        b(D620::FECHADT) = fecha;
        b(D620::TOTAL) = base * 0.04;
        b(D620::MONEDA) = moneda;
        b(D620::MARCA) = "SEAT IBIZA";
        b(D620::POTENCIA) = 75.0;
        b(D620::GASOLINA) = "X";
        b(D620::DIESEL) = "";
        b(D620::CILINDRADA) = int16_t{1600};
        b(D620::NBASTIDOR) = "VIN123";
        b(D620::NMATRICULA) = "1234ABC";
        b(D620::FECHAM) = int32_t{19990420};
        b(D620::ANOS) = int16_t{2};
        b(D620::PRECIOCV) = precio;
        b(D620::EXENTO) = "";
        b(D620::BASEI) = base;
        b(D620::TIPOIMP) = 4.0;
        return oDecDatos620().GuardarDeclaracion(b);
    }
    // A new declaration that passes every check: the vehicle, both dates, a price and a base, a
    // buyer and a seller linked to taxpayers of the register.
    Declaracion620& Completa(const char* lista = "") {
        if (Cuenta("T02_CONTRIBUYENTES") == 0) {
            Sqlite f(bases_.Mod(), true);
            partes::ContribuyenteDirecto(f, 1, "11111111H", 1, 1);
            partes::ContribuyenteDirecto(f, 2, "22222222J", 1, 1);
        }
        Nueva(lista);
        Dejar("txtfechadt", "15/03/2005");
        Dejar("txtmarca", "SEAT IBIZA");
        Dejar("txtpotencia", "75,00");
        Dejar("txtcilindrada", "1.600");
        Dejar("txtnbastidor", "VIN123");
        Dejar("txtnmatricula", "1234ABC");
        Dejar("txtfechamat", "20/04/1999");
        Dejar("txtpreciocv", "5.000,00");
        Dejar("txtbasei", "6.000,00");
        colSujetosPasivos().Add(Parte(1, "11111111H", "A", 1, 100));
        colTransmitentes().Add(Parte(1, "22222222J", "A", 2, 100));
        oDecDatos620().P_SUJ(1);
        oDecDatos620().P_TRA(1);
        oDecDatos620().DNISP("11111111H");
        m->TomarFoco();
        return *m;
    }
    std::vector<std::string> Textos() const {
        std::vector<std::string> t;
        for (const auto& x : guion_.Mostrados()) t.push_back(x.texto.toStdString());
        return t;
    }

    ui::GuionMensajes guion_;
    std::optional<Declaracion620> m;
};
