/*
 * Implements the backup and restore component. Every setter only stores its value in a field, and
 * CrearBackup and CrearRestore read those fields when they run, so every setting has to be given
 * before either is called. The private helpers build the texts of the boxes in the language
 * idioma_ picks, check the chosen file (NoEsFichero, NoLegible, Motivo) and report failures.
 * Reemplazar carries out the replacement of a restore, calls abrir_ afterwards and puts the data
 * it set aside back when abrir_ raises.
 */
#pragma once
#include <string>

#include "_cSaveAsRestore.h"
#include "vb/Causas.h"
#include "Exporta.h"

namespace SvrOrbeLib {

struct CopiaNoValida;
struct ErrorCopia;

class ORBE_EXPORTA cSaveAsRestore : public _cSaveAsRestore {
public:
    void ArchivoOrigen(const std::string& v) override { archivoOrigen_ = v; }
    void ArchivoDestino(const std::string& v) override { archivoDestino_ = v; }
    void RutaOrigen(const std::string& v) override { rutaOrigen_ = v; }
    void RutaDestino(const std::string& v) override { rutaDestino_ = v; }
    void Filtro(const std::string& v) override { filtro_ = v; }
    void Idioma(int16_t v) override { idioma_ = v; }
    void Parent(int32_t v) override { parent_ = v; }
    void BDLectura(const std::string& v) override { bdLectura_ = v; }
    void BDTabla(const std::string& v) override { bdTabla_ = v; }
    void BDCampo(const std::string& v) override { bdCampo_ = v; }
    void Comprobacion(std::function<std::optional<std::string>(const std::string&)> f) override { comprobar_ = std::move(f); }
    void Apertura(std::function<void()> f) override { abrir_ = std::move(f); }

    bool CrearBackup() override;
    bool CrearRestore() override;

private:
    std::string Texto(const char* castellano, const char* euskera) const;
    // The cause in the user's language, as the end of a sentence.
    std::string Palabras(vb::CausaFallo causa) const;
    std::string NombreDatos(const std::string& archivoBase) const;
    void Error(const std::string& titulo, const std::string& texto) const;
    std::optional<std::string> NoEsFichero(const std::string& elegido) const;
    std::optional<std::string> NoLegible(const std::string& copia) const;
    std::string Rechazo(const CopiaNoValida& motivo, const std::string& copia) const;
    std::optional<CopiaNoValida> Motivo(const std::string& copia, const std::string& destino) const;
    std::string TituloRestore() const;
    std::string SinCambios() const;
    std::string Causa(const ErrorCopia& e) const;
    void NoRestaurada(const std::string& causa, const std::string& detalle) const;
    void NoRestaurada(const ErrorCopia& e) const;
    void NoRestauradaOtraCopia(const std::string& destino) const;
    // Returns false only after the failure has been shown to the user; true when the copy replaced
    // the destination and abrir_, if set, returned.
    bool Reemplazar(const std::string& copia, const std::string& destino) const;
    void QuitarRestosAnteriores() const;

    std::string archivoOrigen_, archivoDestino_, rutaOrigen_, rutaDestino_, filtro_;
    int16_t idioma_ = 0;
    int32_t parent_ = 0;
    std::string bdLectura_, bdTabla_, bdCampo_;
    // Asked after the engine's own checks of a chosen copy; an answer becomes a NoEsBase rejection
    // with the answer as its detail, and an empty function adds no check.
    std::function<std::optional<std::string>(const std::string&)> comprobar_;
    std::function<void()> abrir_;
};

}  // namespace SvrOrbeLib
