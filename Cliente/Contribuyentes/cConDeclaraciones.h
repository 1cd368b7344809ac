#pragma once
#include <cstdint>

#include <QString>

#include "Listas/cEstadoDeclaraciones.h"
#include "vb/Variant.h"

// The state of the list of one taxpayer's declarations, kept while the user is in a declaration
// form or the print window: the taxpayer (its key and the name and identity number of its
// heading), the sort, the criteria and the chosen declaration. ENTRADA carries how the list was
// entered and, once it hands over, the marker "D" (a declaration form) or "I" (the print
// window), so that its unloading does not go back to the taxpayer list. One instance,
// oConDeclaraciones().
class cConDeclaraciones : public cEstadoDeclaraciones {
public:
    QString lblcontri() const { return lblcontri_; }
    void lblcontri(const QString& v) { lblcontri_ = v; }
    QString lbldni() const { return lbldni_; }
    void lbldni(const QString& v) { lbldni_ = v; }
    // The taxpayer whose declarations are listed.
    int32_t CSCO() const { return csco_; }
    void CSCO(int32_t v) { csco_ = v; }

    // The counters stored with the taxpayer, asked of the data server each time:
    // vNumspNumtr (0 subject liable, 1 transferor).
    vb::Variant ObtenerContadores() const;

private:
    QString lblcontri_;
    QString lbldni_;
    int32_t csco_ = 0;
};
