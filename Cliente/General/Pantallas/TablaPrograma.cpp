/*
 * Builds the program's resource table once and hands the same instance to every control table:
 * texts through Texto, key filters mapped from ui::Filtro, the button pictures from ImgBotones and
 * the message for a numeric entry that cannot be read. That message is built per reason in the
 * interface language by SegunIdioma, and its placeholders are filled from the rejected entry.
 */
#include "TablaPrograma.h"

#include "Recursos.h"
#include "VentanaPrincipal.h"
#include "gayuda.h"
#include "general.h"

namespace {

// Why a number typed in a numeric box cannot be read, said for that number in that box.
ui::CajaNum::Aviso NumeroIlegible(const ui::CajaNum::Ilegible& n) {
    using Motivo = ui::CajaNum::Motivo;
    QString texto;
    // Each reason fills the placeholders from the entry, with %1 always the text as typed.
    switch (n.motivo) {
    case Motivo::Largo:
        // With decimals the message names both limits; for example enteros 5 and decimales 2 give
        // "hasta 5 cifras enteras y 2 decimales". With decimales 0 only the whole digits are
        // named.
        texto = n.decimales > 0
                    ? SegunIdioma(QStringLiteral("El número «%1» no cabe en esta casilla, que admite hasta %2 cifras "
                                                 "enteras y %3 decimales."),
                                  QStringLiteral("«%1» zenbakia ez da lauki honetan sartzen: gehienez %2 zifra oso eta "
                                                 "%3 hamartar onartzen ditu."))
                          .arg(n.escrito)
                          .arg(n.enteros)
                          .arg(n.decimales)
                    : SegunIdioma(QStringLiteral("El número «%1» no cabe en esta casilla, que admite hasta %2 cifras, "
                                                 "sin decimales."),
                                  QStringLiteral("«%1» zenbakia ez da lauki honetan sartzen: gehienez %2 zifra onartzen "
                                                 "ditu, hamartarrik gabe."))
                          .arg(n.escrito)
                          .arg(n.enteros);
        break;
    case Motivo::SinDecimales:
        // %2 is n.ejemplo, the number shown written the way this box accepts it.
        texto = SegunIdioma(QStringLiteral("Esta casilla no admite decimales y el número «%1» los lleva. Escríbalo sin "
                                           "coma, así: %2"),
                            QStringLiteral("Lauki honek ez du hamartarrik onartzen, eta «%1» zenbakiak baditu. Idatzi "
                                           "komarik gabe, honela: %2"))
                    .arg(n.escrito, n.ejemplo);
        break;
    case Motivo::Separadores:
        texto = SegunIdioma(QStringLiteral("No se entiende el número «%1». Escriba la coma antes de los decimales y, si "
                                           "quiere, un punto entre cada tres cifras de los millares, así: %2"),
                            QStringLiteral("Ez da «%1» zenbakia ulertzen. Idatzi koma hamartarren aurretik eta, nahi "
                                           "baduzu, puntu bat milakoen hiru zifra bakoitzaren artean, honela: %2"))
                    .arg(n.escrito, n.ejemplo);
        break;
    }
    // Titled as every other error in what the user typed.
    return {Texto(141), texto};
}

}  // namespace

const ui::RecursosTabla& RecursosPrograma() {
    // A function-local static, built on the first call and shared afterwards; C++ makes its first
    // initialisation thread-safe.
    static const ui::RecursosTabla recursos{
        .texto = [](int id) { return Texto(id); },
        .filtro = [](ui::Filtro filtro) -> ui::FiltroTecla {
            switch (filtro) {
            // FiltrarCaracter is already a key filter; the two digit checks are wrapped by
            // ui::FiltroDe.
            case ui::Filtro::Caracter: return FiltrarCaracter;
            case ui::Filtro::Digitos: return ui::FiltroDe(SoloDigitos);
            case ui::Filtro::DigitosYBarra: return ui::FiltroDe(SoloDigitosYBarra);
            case ui::Filtro::Ninguno: break;
            }
            // Ninguno gives an empty filter, and so does any value the switch does not list.
            return {};
        },
        .imagenes = &ImgBotones(),
        .numeroIlegible = NumeroIlegible,
    };
    return recursos;
}
