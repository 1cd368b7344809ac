// The 60X entry form without its window: the accrual date, the concept version, the concept and
// the rate.
#include "Declaracion60X.h"

#include "Declaraciones/ReglasDeclaracion.h"
#include "Declaraciones/cConcepto.h"
#include "Declaraciones/cDecDatos60x.h"
#include "General/Compartido.h"
#include "General/cFecha.h"
#include "General/cGeneral.h"
#include "General/general.h"
#include "dinero/FormatoNumero.h"
#include "ui/Mensajes.h"

// ---- Accrual date ----

bool Declaracion60X::ValidarFecha(const QString& texto, bool avisar) {
    // Checks the text in two steps: first that it reads as a date, then that it falls between
    // FECMIN and FECMAX; when `avisar` is false it fails without any message.
    const int estilo = ui::mb::Exclamation;
    if (!oFecha().EsFecha(texto, 0)) {
        if (avisar) Mensaje(140, estilo);
        return false;
    }
    const int32_t fecha = oFecha().StringToLong(texto);
    if (fecha >= oGeneral().FECMIN() && fecha <= oGeneral().FECMAX()) return true;
    if (!avisar) return false;
    ui::MsgBox(reglas::MensajeRango(QStringLiteral("La Fecha de Devengo"), QStringLiteral("Sortzapen data")),
               estilo, Texto(141));
    return false;
}

// A date that fails the check leaves the record as it was.
bool Declaracion60X::ComprobarFecha(const QString& texto) {
    if (!ValidarFecha(texto)) return false;
    d_.FECHADEV(oFecha().StringToLong(texto));
    // The concept catalogue is versioned by accrual date, so the lists are reloaded only when the
    // new date falls under another version; a new date within the same version keeps the concept,
    // the rates and the user's choices.
    const int32_t version = catalogo_.Version(d_.FECHADEV());
    if (version != d_.FECHACON()) {
        d_.FECHACON(version);
        ActualizarConceptosFecha();
    }
    return true;
}

void Declaracion60X::ActualizarConceptosFecha() {
    // The order matters: rates are read for the concept the record holds, then the concept list
    // for the new version, then the concept's data, so the concept can be found again in the new
    // list by its name.
    d_.InicializaFecha();
    CargarTiposImpositivos();
    conceptos_ = d_.CargarListaConceptos(catalogo_);
    d_.ObtenerDatosConcepto(catalogo_);
    conceptoElegido_ = IndiceComboPorInicio(conceptos_, c_.NOMBRE());
    // Selecting the concept by program runs the list's Click, which then only reloads the rates.
    if (conceptoElegido_ >= 0 && !FechaVacia()) CargarTiposImpositivos();
    AplicarConcepto();
}

bool Declaracion60X::FechaTenida(const QString& texto) const {
    // The empty date mask never counts as held, so leaving an empty box always goes on to the
    // validity check.
    return oFecha().StringToLong(texto) == d_.FECHADEV() && texto != oFecha().FecVacia();
}

bool Declaracion60X::TomarFecha(const QString& texto) {
    // The typed text is kept on the screen even when refused, so that ComprobarFechaDejada can
    // check it and say why.
    pantalla_.fecha = texto;
    if (FechaTenida(texto) || !ValidarFecha(texto, false)) return false;
    ComprobarFecha(texto);
    modificado_ = true;
    ComprobarMoneda();
    return true;
}

void Declaracion60X::ComprobarFechaDejada() {
    // ValidarFecha shows its message here; the box then goes back to the record's date and asks
    // for the focus.
    if (FechaTenida(pantalla_.fecha) || ValidarFecha(pantalla_.fecha)) return;
    pantalla_.fecha = oFecha().LongToString(d_.FECHADEV());
    foco_ = QLatin1String(cajas60x::kFecha);
}

// ---- Concept ----

void Declaracion60X::AplicarConcepto() {
    // Applies the concept's flags to the record: the document type, the province, the declared
    // value, the exemption and the cadastral boxes. Every case not listed leaves its fields as
    // they are.
    const QString& doc = c_.T_DOC();
    if (doc == QLatin1String("1")) {
        d_.TIPODOC(QStringLiteral("1"));
    } else if (doc == QLatin1String("2")) {
        d_.TIPODOC(QStringLiteral("2"));
        d_.NOTFED(QString());
        d_.NUMPRO(QString());
    }
    const QString& pro = c_.T_PRO();
    if (pro == QLatin1String("0")) {
        d_.CODPROV(QString());
        d_.CODMUN(QString());
    } else if (pro == QLatin1String("1")) {
        d_.CODPROV(QStringLiteral("20"));
    }
    if (c_.T_VAL() == QLatin1String("0")) d_.VALORD(d_.Cero());
    // A concept that forces the exemption clears not subject and the base, as ticking Exento does.
    if (c_.T_EXE() == QLatin1String("1")) {
        d_.EXENTO(QStringLiteral("X"));
        d_.NOSUJETO(QString());
        d_.BASEI(d_.Cero());
    } else if (pantalla_.exento) {
        d_.EXENTO(QString());
    }
    if (c_.T_CAT() == QLatin1String("0")) {
        for (int16_t i = 0; i < 3; ++i) {
            d_.EscribirREFCAT(QString(), i);
            d_.EscribirRECIBI(QString(), i);
        }
    }
    // A scale concept takes its tax from the scale, so its rate is 0; with a chosen rate, the
    // user's rate is kept.
    if (c_.T_TIP() == cConcepto::kTipoEscala) {
        d_.TIPOIMP(0);
    } else if (c_.T_TIP() != cConcepto::kTipoElegido) {
        d_.TIPOIMP(c_.T_TIP());
    }
    CalcularValores();
}

void Declaracion60X::TomarConcepto(int32_t indice) {
    modificado_ = true;
    d_.CAMBIADOCONCEPTO(true);
    // `indice` must be a valid position in conceptos_, because this line reads that entry without
    // a check.
    d_.CODCON(catalogo_.Codigo(d_.FECHACON(), conceptos_[indice]));
    d_.ObtenerDatosConcepto(catalogo_);
    AplicarConcepto();
    PresentaDatosDeclaracion();
}

// The list's entry and the record's description write the concept apart ("...-203-" and
// "...(203)"): the entry is the concept the record holds when its code is.
bool Declaracion60X::EsElConcepto(int32_t indice) const {
    return catalogo_.Codigo(d_.FECHACON(), conceptos_[indice]).compare(d_.CODCON(), Qt::CaseInsensitive) == 0;
}

void Declaracion60X::ClickConcepto(int32_t indice) {
    conceptoElegido_ = indice;
    if (FechaVacia()) return;
    // With nothing selected the index is -1 and falls here, asks for the focus back and shows
    // message 145.
    if (indice < 0 || indice >= conceptos_.size()) {
        conceptoElegido_ = -1;
        Mensaje(145, ui::mb::Exclamation);
        foco_ = QLatin1String(cajas60x::kConcepto);
    } else if (!EsElConcepto(indice)) {
        TomarConcepto(indice);
    }
    // A change of concept changes the rates offered (TP0 has no 0.5).
    CargarTiposImpositivos();
}

bool Declaracion60X::TomarTextoConcepto(const QString& texto) {
    if (FechaVacia()) return false;
    const int32_t indice = IndiceComboPorInicio(conceptos_, texto);
    // Unmatched text is left for ComprobarTextoConcepto to refuse.
    if (indice < 0) return false;
    conceptoElegido_ = indice;
    // The entry is selected by program, whose Click only reloads the rates.
    CargarTiposImpositivos();
    if (!EsElConcepto(indice)) TomarConcepto(indice);
    return true;
}

void Declaracion60X::ComprobarTextoConcepto(const QString& texto, bool haciaLaFecha) {
    if (FechaVacia() || IndiceComboPorInicio(conceptos_, texto) >= 0) return;
    // Leaving toward the date box restores the record's concept without a message.
    if (haciaLaFecha) {
        conceptoElegido_ = IndiceComboPorInicio(conceptos_, c_.NOMBRE());
        return;
    }
    conceptoElegido_ = -1;
    Mensaje(145, ui::mb::Exclamation);
    foco_ = QLatin1String(cajas60x::kConcepto);
}

// ---- Rate ----

void Declaracion60X::CargarTiposImpositivos() {
    tipos_ = catalogo_.Tipos(d_.FECHACON(), d_.CODCON());
    // A list filled again has no entry selected.
    pantalla_.tipoElegido = -1;
}

void Declaracion60X::ClickTipo(int32_t indice) {
    pantalla_.tipoElegido = indice;
    if (FechaVacia()) return;
    TomarTipo();
}

bool Declaracion60X::TomarTextoTipo(const QString& texto) {
    if (FechaVacia()) return false;
    // Rates match whole and upper-cased, unlike concepts, which match by their start.
    const int32_t indice = IndiceComboIgual(tipos_, texto.toUpper());
    if (indice < 0) return false;
    pantalla_.tipoElegido = indice;
    TomarTipo();
    return true;
}

void Declaracion60X::ComprobarTextoTipo(const QString& texto) {
    if (FechaVacia() || IndiceComboIgual(tipos_, texto.toUpper()) >= 0) return;
    // TomarTipo refuses the entry that is none.
    pantalla_.tipoElegido = -1;
    TomarTipo();
}

void Declaracion60X::TomarTipo() {
    const int32_t i = pantalla_.tipoElegido;
    // An out-of-range index, -1 included, clears the selection, shows message 145 and asks for the
    // focus.
    if (i < 0 || i >= tipos_.size()) {
        pantalla_.tipoElegido = -1;
        Mensaje(145, ui::mb::Exclamation);
        foco_ = QLatin1String(cajas60x::kTipo);
        return;
    }
    // The one blank entry of an empty list is the rate 0.
    const double tipo = dinero::LeerNumero(tipos_[i]);
    // The same rate changes nothing and does not mark the declaration changed. Otherwise, for
    // example, the rate 2 on a net base of 1000 gives CalcularValores a tax of 20 before rounding
    // and the bonus.
    if (tipo == d_.TIPOIMP()) return;
    modificado_ = true;
    d_.TIPOIMP(tipo);
    CalcularValores();
    PresentaDatosDeclaracion();
}
