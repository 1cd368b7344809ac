#pragma once
#include <cstdint>

#include <QString>

// The settings of the run: the language of the interface, the range of accepted declaration
// dates and the counts of declarations, taxpayers and presenters. One shared instance,
// oGeneral(). Each method asks the data server on its own fresh object.
class cGeneral {
public:
    // Re-reads the three counts from the user database.
    void InicializarContadores();
    // Stores a language code in the user database.
    void ModificarIdioma(const QString& codigo);
    // Reads the stored language and sets it through IDI (which writes it back).
    void LeerIdioma();
    // Reads FECMIN and FECMAX from the reference database (0 when there are none).
    void LeerFechaMinimaMaxima();

    QString IDI() const { return idi_; }
    // The only way the language changes: stores the code, sets the string-table offset
    // (10000 for exactly "E", 0 for any other code) and the date order of oFecha().
    void IDI(const QString& codigo);

    int32_t FECMIN() const { return fecmin_; }
    void FECMIN(int32_t v) { fecmin_ = v; }
    int32_t FECMAX() const { return fecmax_; }
    void FECMAX(int32_t v) { fecmax_ = v; }
    int32_t NUMDECLA() const { return numdecla_; }
    void NUMDECLA(int32_t v) { numdecla_ = v; }
    int32_t NUMCONTRI() const { return numcontri_; }
    void NUMCONTRI(int32_t v) { numcontri_ = v; }
    int32_t NUMPRESEN() const { return numpresen_; }
    void NUMPRESEN(int32_t v) { numpresen_ = v; }

private:
    QString idi_;
    int32_t fecmin_ = 0;
    int32_t fecmax_ = 0;
    int32_t numdecla_ = 0;
    int32_t numcontri_ = 0;
    int32_t numpresen_ = 0;
};
