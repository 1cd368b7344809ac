#pragma once
// The model of the 60X entry form on copies of the built databases, opened as the screens
// around the form open it, with the user's choices named as the user sees them.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "DejarCaja.h"
#include "Declaraciones/Declaracion60X.h"
#include "Programa.h"
#include "Registros.h"
#include "comun/Partes.h"
#include "ui/Mensajes.h"

class Formulario60X : public Programa {
protected:
    // A new declaration of the model as the main window opens it.
    Declaracion60X& Nueva(const char* modelo = "60A") {
        Olvidar();
        cDecDatos60x& d = oDecDatos60x();
        d.ENTRADA("A");
        d.MODO("A");
        d.MODELO(modelo);
        d.LISTA("");
        m.emplace();
        m->Abrir();
        return *m;
    }
    // A stored declaration opened from the list of all declarations.
    Declaracion60X& Abierta(int32_t csde) {
        Olvidar();
        cDecDatos60x& d = oDecDatos60x();
        d.ENTRADA("A");
        d.MODO("C");
        d.LISTA("D");
        d.CSDE(csde);
        m.emplace();
        m->Abrir();
        return *m;
    }
    // A declaration stored as an earlier save left it.
    int32_t Guardada(const char* modelo, const char* codcon, int32_t fecha, double tipo = 7) {
        namespace D60 = SvrQuelva::vBufferDeclaracion60X;
        vb::Variant b = partes::Declaracion60A(0, "REF", "SUJETO", "12345678Z", fecha);
        b(D60::MODELO) = modelo;
        b(D60::CODCON) = codcon;
        b(D60::TIPOIMP) = static_cast<float>(tipo);
        return oDecDatos60x().GuardarDeclaracion(b);
    }
    // The user picks the concept whose list entry ends with the external code.
    void Concepto(const char* codext) {
        const QStringList& lista = m->Conceptos();
        for (int32_t i = 0; i < lista.size(); ++i) {
            if (lista[i].endsWith(QStringLiteral("-%1-").arg(codext))) {
                m->ClickConcepto(i);
                return;
            }
        }
        FAIL() << "no concept " << codext;
    }
    // The user leaves a box of the open form with its text.
    void Dejar(const char* caja, const QString& texto) { DejarCaja(m->Cajas(), caja, texto); }
    // What a box of the open form shows.
    QString EnCaja(const char* caja) { return MostradoCaja(m->Cajas(), caja); }
    // The user leaves the concept list, or the rate list, with a text typed in it.
    void DejarConcepto(const QString& texto) {
        m->TomarTextoConcepto(texto);
        m->ComprobarTextoConcepto(texto, false);
    }
    void DejarTipo(const QString& texto) {
        m->TomarTextoTipo(texto);
        m->ComprobarTextoTipo(texto);
    }
    int32_t Tipo(const char* texto) { return static_cast<int32_t>(m->TiposImpositivos().indexOf(texto)); }
    std::vector<std::string> Textos() const {
        std::vector<std::string> t;
        for (const auto& x : guion_.Mostrados()) t.push_back(x.texto.toStdString());
        return t;
    }

    // Four taxpayers of the register (keys 1 to 4, the numbers of kDni), each with counters of
    // 1 of both roles.
    void Padron() {
        if (Cuenta("T02_CONTRIBUYENTES") > 0) return;
        Sqlite f(bases_.Mod(), true);
        for (int32_t k = 1; k <= 4; ++k) partes::ContribuyenteDirecto(f, k, kDni[k - 1].toStdString(), 1, 1);
    }
    // A new 60A declaration that passes every check, as the user types it: a mortgage (HIP) of
    // 2010 with its notary, identification, a cadastral reference, a declared value and a base,
    // two subjects liable of 50 % and one transferor of 100 %, each linked to a taxpayer.
    Declaracion60X& Completa(const char* lista = "") {
        Padron();
        Nueva();
        oDecDatos60x().LISTA(lista);
        Dejar("txtfechadt", "15/06/2010");
        Concepto("203");
        Dejar("txtnotfed", "NOTARIO");
        Dejar("txtnumpro", "1234");
        Dejar("txtidentificacion(0)", "FINCA EN LA CALLE MAYOR");
        Dejar("txtrefcat(0)", "1234567");
        Dejar("txtvalord", "1.000,00");
        Dejar("txtbasei", "1.200,00");
        colSujetosPasivos().Add(Parte(1, kDni[0], "A", 1, 50));
        colSujetosPasivos().Add(Parte(2, kDni[1], "A", 2, 50));
        colTransmitentes().Add(Parte(1, kDni[2], "A", 3, 100));
        oDecDatos60x().P_SUJ(2);
        oDecDatos60x().P_TRA(1);
        oDecDatos60x().DNISP(kDni[0]);
        oDecDatos60x().NOMBRESP(QStringLiteral("NOMBRE ") + kDni[0]);
        m->TomarFoco();
        return *m;
    }
    // Back from the party screens: a fresh showing of the form, changed.
    void Vuelta() {
        oDecDatos60x().ENTRADA("P");
        m.emplace();
        m->Abrir();
    }
    // The stored parties of a declaration, "S1 11111111H" each, by role and number.
    std::vector<std::string> Guardadas(int32_t csde) {
        Sqlite f(bases_.Mod());
        return partes::Guardadas(f, csde);
    }
    std::string Contadores(int32_t csco) {
        Sqlite f(bases_.Mod());
        return partes::Contadores(f, csco);
    }
    std::map<std::string, std::vector<Sqlite::Fila>> Tablas() { return Sqlite(bases_.Mod()).Tablas(); }

    // Valid identity numbers of persons.
    inline static const QString kDni[] = {QStringLiteral("11111111H"), QStringLiteral("22222222J"),
                                          QStringLiteral("44444444A"), QStringLiteral("55555555K")};

    ui::GuionMensajes guion_;
    std::optional<Declaracion60X> m;
};
