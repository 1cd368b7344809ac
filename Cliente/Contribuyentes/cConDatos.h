#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <QString>

#include "General/CampoBuffer.h"
#include "vb/Variant.h"

namespace SvrQuelva {
class _cContribSvr;
}

// One taxpayer: the one being created or changed in the taxpayer entry form, with the codes with
// which the main menu and the taxpayer list open that form, and the program's way to single
// taxpayers in the data server. The program keeps one, oConDatos(). Every accessor only stores or
// answers its value, except MODO, which resets the taxpayer for "A". Results of the server are
// answered, never shown: the messages are the callers'.
class cConDatos {
public:
    // The data server's check of one line of the taxpayer import (vBufferDatosImportar): the list
    // of failed codes (vErroresImportar), as the server answers it.
    vb::Variant ValidarDatosImportar(const vb::Variant& vbufferResultado);

    // "A" (exactly) resets the taxpayer: official identity number, national address, street type
    // "CL", province "20", numbers 0, every other text empty. CSCO and LISTA stay.
    void MODO(const QString& v);
    QString MODO() const { return modo_; }
    // "S" when the form was opened from the taxpayer list and goes back to it.
    void LISTA(const QString& v) { lista_ = v; }
    QString LISTA() const { return lista_; }
    void CSCO(int32_t v) { csco_ = v; }
    int32_t CSCO() const { return csco_; }
    // "O" official identity number, "N" another document.
    void TIPODNI(const QString& v) { tipodni_ = v; }
    QString TIPODNI() const { return tipodni_; }
    void DOMICILIOC(const QString& v) { domicilioc_ = v; }
    QString DOMICILIOC() const { return domicilioc_; }
    void DNIC(const QString& v) { dnic_ = v; }
    QString DNIC() const { return dnic_; }
    void NOMBREC(const QString& v) { nombrec_ = v; }
    QString NOMBREC() const { return nombrec_; }
    void VIAC(const QString& v) { viac_ = v; }
    QString VIAC() const { return viac_; }
    void NUMEROC(int32_t v) { numeroc_ = v; }
    int32_t NUMEROC() const { return numeroc_; }
    void LETRAC(const QString& v) { letrac_ = v; }
    QString LETRAC() const { return letrac_; }
    void ESCALERAC(const QString& v) { escalerac_ = v; }
    QString ESCALERAC() const { return escalerac_; }
    void PISOC(const QString& v) { pisoc_ = v; }
    QString PISOC() const { return pisoc_; }
    void MANOC(const QString& v) { manoc_ = v; }
    QString MANOC() const { return manoc_; }
    // "N" national address, "E" foreign address.
    void TIPODOMI(const QString& v) { tipodomi_ = v; }
    QString TIPODOMI() const { return tipodomi_; }
    void PAIS(const QString& v) { pais_ = v; }
    QString PAIS() const { return pais_; }
    void CODPROVC(const QString& v) { codprovc_ = v; }
    QString CODPROVC() const { return codprovc_; }
    void NOMPROVC(const QString& v) { nomprovc_ = v; }
    QString NOMPROVC() const { return nomprovc_; }
    void CODPOSC(const QString& v) { codposc_ = v; }
    QString CODPOSC() const { return codposc_; }
    void CODMUNC(const QString& v) { codmunc_ = v; }
    QString CODMUNC() const { return codmunc_; }
    void NOMMUNC(const QString& v) { nommunc_ = v; }
    QString NOMMUNC() const { return nommunc_; }
    // Declarations in which the taxpayer is a subject liable, and a transferor.
    void NUMSP(double v) { numsp_ = v; }
    double NUMSP() const { return numsp_; }
    void NUMTR(double v) { numtr_ = v; }
    double NUMTR() const { return numtr_; }

    // Deletes the stored taxpayer CSCO unless a declaration names him now; the data server's
    // answer (_cContribSvr::BorrarContribuyente).
    int16_t BorrarContribuyente();
    // Of the stored taxpayer CSCO: the sum of his stored counters, and the number of declarations
    // that hold him as a party, counted from the parties (a declaration where he has both roles once).
    int32_t ContadoresGuardados();
    int32_t DeclaracionesGuardadas();
    // Loads the stored taxpayer with key `csco` into TIPODNI to NUMTR; MODO, LISTA and CSCO keep
    // their values. The province code comes back with two digits, the postal code with five.
    // What was loaded is remembered (a fingerprint), for the save to check.
    void CargarContribuyente(int32_t csco);
    // The taxpayer as a vBufferContribuyente, for the save.
    vb::Variant vBufferContribuyente() const;
    // The one table of the taxpayer's fields and their entries of vBufferContribuyente: the save
    // vector, the load and the clearing of a new taxpayer all walk it.
    static std::span<const CampoBuffer<cConDatos>> Campos();
    // The data server's check of a vBufferValidacionContribuyente: 0, or the first failed rule 1
    // to 13.
    int16_t ValidarDatosContribuyente(const vb::Variant& vbufferResultado);
    // Key of the stored taxpayer with that identity number; 0 when none or empty.
    int32_t ObtenerCodigoContribuyente(const QString& sdni);
    // Saves the taxpayer of a vBufferContribuyente: 0 saved, 1 a new taxpayer whose identity
    // number another one has, 2 an identity number changed to another taxpayer's, 3 nothing
    // written (the taxpayer is no longer stored), 4 nothing written because another copy of the
    // program changed the stored taxpayer since CargarContribuyente loaded it. A stored taxpayer
    // keeps its stored counters.
    int16_t GuardarContribuyente(const vb::Variant& vbufferResultado);

private:
    // The service that checks the import's lines, kept from one line to the next with the
    // reference database it was last given.
    std::shared_ptr<SvrQuelva::_cContribSvr> comprobacion_;
    QString rutaComprobacion_;
    // The fingerprint of the stored taxpayer as CargarContribuyente found it.
    std::string huella_;
    // His identity number and name then, or as this copy last saved them.
    QString dniCargado_, nombreCargado_;

    QString modo_;
    QString lista_;
    int32_t csco_ = 0;
    QString tipodni_;
    QString domicilioc_;
    QString dnic_;
    QString nombrec_;
    QString viac_;
    int32_t numeroc_ = 0;
    QString letrac_;
    QString escalerac_;
    QString pisoc_;
    QString manoc_;
    QString tipodomi_;
    QString pais_;
    QString codprovc_;
    QString nomprovc_;
    QString codposc_;
    QString codmunc_;
    QString nommunc_;
    double numsp_ = 0;
    double numtr_ = 0;
};
