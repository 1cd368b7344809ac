#include "generalDeclaraciones.h"

#include <string>

#include <QGuiApplication>

#include "Declaraciones/Guardado.h"
#include "Declaraciones/Instancias.h"
#include "Declaraciones/Servidores.h"
#include "Declaraciones/cDecDatos60x.h"
#include "Declaraciones/cDecDatos620.h"
#include "General/Compartido.h"
#include "General/Recursos.h"
#include "General/general.h"
#include "Presentadores/Instancias.h"
#include "Presentadores/ModeloPreDatos.h"
#include "Presentadores/cPreDatos.h"
#include "Registros.h"
#include "Terceros/Instancias.h"
#include "ui/Mensajes.h"
#include "vb/Conversion.h"

namespace {

// The presenter of a declaration, when it names one, through the presenter form's own check. One
// no longer stored is refused as saving refuses him, before his empty record could be read as a
// wrong number: blamed on another copy when he was there as the record was loaded (his identity
// number came with it), otherwise (an earlier installation's row, a data copy) as gone.
bool PresentadorCorrecto(const QString& dnipr, int32_t cspr) {
    if (cspr <= 0 && dnipr.isEmpty()) return true;
    oPreDatos().CargarPresentador(cspr);
    if (!guardado::PresentadorGuardado(cspr)) {
        ui::MsgBox(dnipr.isEmpty() ? guardado::PresentadorInexistente() : guardado::PresentadorDesaparecido(),
                   ui::mb::OKOnly + ui::mb::Exclamation);
        return false;
    }
    return dnipr.isEmpty() || ModeloPreDatos().ValidarCampos(false);
}

// A party's document: an official number through the data server, another document when it
// says something (not blank, not a number worth 0).
bool DocumentoCorrecto(const QString& tipodni, const QString& dni) {
    if (tipodni != QLatin1String("N")) return ValidarNifInterviniente(dni);
    if (dni.trimmed().isEmpty()) return false;
    const vb::Variant v(dni.toStdString());
    return !(vb::IsNumeric(v) && vb::CDbl(v) == 0);
}

// The live parties of both collections, subjects liable first; the wrong ones in one warning.
bool TercerosCorrectos() {
    QString lista;
    for (const ColeccionTerceros* col : {&colSujetosPasivos(), &colTransmitentes()}) {
        for (const cTerceros* t : col->Vivos())
            if (!DocumentoCorrecto(t->TIPODNI(), t->DNI())) lista += QStringLiteral(", ") + t->DNI();
    }
    if (lista.isEmpty()) return true;
    const QString numeros = lista.mid(1);
    ui::MsgBox(SegunIdioma(QStringLiteral("El/Los Interviniente/s con NIF: ") + numeros +
                               QStringLiteral(" tiene/n un NIF erróneo o necesita/n llevar el dígito de control"),
                           numeros + QStringLiteral(" IFZ duten esku hartzailea(e)k IFZ okerra du(te) edo kontrol "
                                                    "digitua eraman behar du(te).")),
               ui::mb::OKOnly + ui::mb::Exclamation);
    // The pointer a long check may have set goes back to the default.
    if (qGuiApp)
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    return false;
}

}  // namespace

bool ValidarPresentadorDeclaracion(const QString& modelo) {
    const bool es620 = modelo == QLatin1String("620");
    const QString dnipr = es620 ? oDecDatos620().DNIPR() : oDecDatos60x().DNIPR();
    const int32_t cspr = es620 ? oDecDatos620().CSPR() : oDecDatos60x().CSPR();
    return PresentadorCorrecto(dnipr, cspr);
}

bool ValidarNifIntervinientes(const QString& modelo) { return ValidarPresentadorDeclaracion(modelo) && TercerosCorrectos(); }

bool ValidarNifDeclaracion(const QString& csde, const QString& modelo) {
    const int32_t clave = vb::CLng(vb::Variant(csde.toStdString()));
    if (modelo == QLatin1String("620")) {
        cDecDatos620& d = oDecDatos620();
        d.CSDE(clave);
        d.CargarDeclaracion();
        if (!PresentadorCorrecto(d.DNIPR(), d.CSPR())) return false;
        d.CargarTablasMemoria();
    } else {
        cDecDatos60x& d = oDecDatos60x();
        d.CSDE(clave);
        d.CargarDeclaracion();
        if (!PresentadorCorrecto(d.DNIPR(), d.CSPR())) return false;
        d.CargarTablasMemoria();
    }
    return TercerosCorrectos();
}

bool ValidarNifInterviniente(const QString& dni) {
    return servidores::Contribuyentes()->ValidarNifInterv(dni.toStdString());
}

bool BorrarDeclaracionCompleta(int32_t csde, const QString& modelo) {
    return guardado::TodoONada(guardado::NoBorrada(), LoadResString(74 + Idioma()), [&] {
        auto svr = servidores::Declaraciones(RutaBDMod());
        svr->BorrarTerceros(csde);
        svr->BorrarDatosNoComunes(csde, modelo.toStdString());
        svr->BorrarDeclaracion(csde);
    });
}

void LeerUltimasDeclaraciones(vb::Variant& resultado) {
    servidores::Declaraciones(RutaBDMod())->ObtenerUltimasDeclaraciones(resultado);
}

EstadoGuardada ComprobarGuardada(int32_t csde) {
    auto svr = servidores::Declaraciones(RutaBDMod());
    vb::Variant v;
    svr->CargarDeclaracion60X(csde, v);
    // A key that is not stored comes back with empty texts, and so does a stored row whose model
    // is missing: only the stored declaration's fingerprint tells them apart.
    if (!vb::CStr(v(SvrQuelva::vBufferDeclaracion60X::MODELO)).empty()) return EstadoGuardada::Abrible;
    const bool guardada = !svr->HuellaDeclaracion(csde).empty();
    ui::MsgBox(guardada ? guardado::DeclaracionSinModelo() : guardado::DeclaracionDesaparecida(),
               ui::mb::OKOnly + ui::mb::Exclamation);
    return guardada ? EstadoGuardada::SinModelo : EstadoGuardada::Desaparecida;
}

bool DeclaracionGuardada(int32_t csde) { return ComprobarGuardada(csde) == EstadoGuardada::Abrible; }
