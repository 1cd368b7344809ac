#pragma once
#include <cstdint>
#include <span>
#include <string>

#include <QString>

#include "General/CampoBuffer.h"
#include "vb/Variant.h"

// One presenter: the one being created or changed in the presenter entry form, with the two codes
// with which that form is opened, and the program's access to single presenters in the data
// server. The program keeps one, oPreDatos(). Every accessor only stores or answers its value,
// except MODO, which resets the presenter for "A".
class cPreDatos {
public:
    // Loads the stored presenter with key `cspr` into DNIP to TELEFONOP; CSPR, MODO and LISTA keep
    // their values. A key that no presenter has loads an empty presenter. What was loaded is
    // remembered (a fingerprint), for the save to check.
    void CargarPresentador(int32_t cspr);
    // The presenter as a vBufferPresentador, for the save.
    vb::Variant vBufferPresentador() const;
    // The one table of the presenter's fields and their entries of vBufferPresentador: the save
    // vector, the load, the clearing of a new presenter and the form's boxes of texts kept as typed
    // all walk it.
    static std::span<const CampoBuffer<cPreDatos>> Campos();
    // Saves the presenter of a vBufferPresentador: 0 saved, 1 a new presenter whose identity
    // number another one has, 2 an identity number changed to another presenter's, 3 nothing
    // written (the presenter is no longer stored), 4 nothing written because another copy of the
    // program changed the stored presenter since CargarPresentador loaded it.
    int16_t GuardarPresentador(const vb::Variant& vbufferResultado);
    // The data server's check of a vBufferValidacionPresentador: 0, or the first failed rule 1 to 10.
    int16_t ValidarDatosPresentador(const vb::Variant& vbufferResultado);
    // Deletes the stored presenter CSPR unless a declaration names him now; the data server's
    // answer (_cPresenSvr::BorrarPresentador): -1 deleted, 0 for CSPR not above 0, EnDeclaraciones.
    int16_t BorrarPresentador();
    // The number of stored declarations that name the presenter CSPR.
    int32_t NumDeclaPresentador();
    // Key of the stored presenter with that identity number; 0 when none or empty.
    int32_t ObtenerCodigoPresentador(const QString& sdni);

    // "A" (exactly) resets the presenter: street type "CL", province "20", number 0, every other
    // text of the presenter empty. CSPR and LISTA stay.
    void MODO(const QString& v);
    QString MODO() const { return modo_; }
    void LISTA(const QString& v) { lista_ = v; }
    QString LISTA() const { return lista_; }
    void CSPR(int32_t v) { cspr_ = v; }
    int32_t CSPR() const { return cspr_; }
    void DNIP(const QString& v) { dnip_ = v; }
    QString DNIP() const { return dnip_; }
    void NOMBREP(const QString& v) { nombrep_ = v; }
    QString NOMBREP() const { return nombrep_; }
    void VIAP(const QString& v) { viap_ = v; }
    QString VIAP() const { return viap_; }
    void DOMICILIOP(const QString& v) { domiciliop_ = v; }
    QString DOMICILIOP() const { return domiciliop_; }
    void NUMEROP(int32_t v) { numerop_ = v; }
    int32_t NUMEROP() const { return numerop_; }
    void LETRAP(const QString& v) { letrap_ = v; }
    QString LETRAP() const { return letrap_; }
    void ESCALERAP(const QString& v) { escalerap_ = v; }
    QString ESCALERAP() const { return escalerap_; }
    void PISOP(const QString& v) { pisop_ = v; }
    QString PISOP() const { return pisop_; }
    void MANOP(const QString& v) { manop_ = v; }
    QString MANOP() const { return manop_; }
    void CODPROVP(const QString& v) { codprovp_ = v; }
    QString CODPROVP() const { return codprovp_; }
    void CODPOSP(const QString& v) { codposp_ = v; }
    QString CODPOSP() const { return codposp_; }
    void CODMUNP(const QString& v) { codmunp_ = v; }
    QString CODMUNP() const { return codmunp_; }
    void NOMMUNP(const QString& v) { nommunp_ = v; }
    QString NOMMUNP() const { return nommunp_; }
    void TELEFONOP(const QString& v) { telefonop_ = v; }
    QString TELEFONOP() const { return telefonop_; }

private:
    // The fingerprint of the stored presenter as CargarPresentador found it.
    std::string huella_;
    QString modo_;
    QString lista_;
    int32_t cspr_ = 0;
    QString dnip_;
    QString nombrep_;
    QString viap_;
    QString domiciliop_;
    int32_t numerop_ = 0;
    QString letrap_;
    QString escalerap_;
    QString pisop_;
    QString manop_;
    QString codprovp_;
    QString codposp_;
    QString codmunp_;
    QString nommunp_;
    QString telefonop_;
};
