#pragma once
#include <cstdint>

#include <QString>

#include "Listas/cEstadoDeclaraciones.h"

// The state of the list of one presenter's declarations, kept while the user is in a declaration
// form or the print window: the presenter (its key and the name and identity number of its
// heading), the sort, the criteria and the chosen declaration. ENTRADA carries how the list was
// entered and, once it hands over, the marker "D" (a declaration form) or "I" (the print
// window), so that its unloading does not go back to the presenter list. One instance,
// oPreDeclaraciones().
class cPreDeclaraciones : public cEstadoDeclaraciones {
public:
    QString lblpresen() const { return lblpresen_; }
    void lblpresen(const QString& v) { lblpresen_ = v; }
    QString lbldni() const { return lbldni_; }
    void lbldni(const QString& v) { lbldni_ = v; }
    // The presenter whose declarations are listed.
    int32_t CSPR() const { return cspr_; }
    void CSPR(int32_t v) { cspr_ = v; }

    // Declarations that name the presenter, whatever the list's criteria, asked of the data
    // server each time.
    int32_t ObtenerContador() const;

private:
    QString lblpresen_;
    QString lbldni_;
    int32_t cspr_ = 0;
};
