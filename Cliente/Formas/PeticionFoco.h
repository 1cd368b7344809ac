#pragma once
#include <utility>

#include <QString>

// How the model of an entry form asks for the focus, the one way for every entry form: a handler
// names the control the user is to be put in, and the view takes the name once the handler has
// returned and the record is shown (FormularioDatos::Ejecutar).
class PeticionFoco {
public:
    // The control that must take the focus after the last handler, "" none; reading it forgets it.
    QString TomarFoco() { return std::exchange(foco_, QString()); }

protected:
    QString foco_;
};
