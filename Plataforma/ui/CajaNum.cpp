#include "CajaNum.h"

#include <algorithm>

#include <QKeyEvent>
#include <QTimer>

#include "dinero/FormatoNumero.h"
#include "Formulario.h"
#include "Mensajes.h"
#include "vb/Error.h"

namespace ui {

namespace {
// Whole digits from which a number has thousands.
constexpr int kDigitosConMillares = 4;
// Digits between two thousands points.
constexpr int kDigitosPorGrupo = 3;

bool SoloDigitos(const QString& t) {
    return std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; });
}

// A text cut by the box's grammar: the part before the first comma in groups between points, and
// the decimals. In a text without a comma, one or two digits after the last point are the
// decimals, and so is nothing yet after a last point.
struct Partes {
    int comas = 0;
    QStringList grupos;
    QString decimales;
    bool porPunto = false;  // the decimals are those after the last point
};

Partes Partir(const QString& t) {
    Partes p;
    p.comas = static_cast<int>(t.count(u','));
    const qsizetype coma = t.indexOf(u',');
    QString cuerpo = coma < 0 ? t : t.left(coma);
    if (coma >= 0) {
        p.decimales = t.mid(coma + 1);
    } else if (const qsizetype punto = cuerpo.lastIndexOf(u'.'); punto >= 0 && cuerpo.size() - punto - 1 < kDigitosPorGrupo) {
        p.decimales = cuerpo.mid(punto + 1);
        p.porPunto = true;
        cuerpo.truncate(punto);
    }
    p.grupos = cuerpo.split(u'.');
    return p;
}

// The whole digits of the parts, their points left out.
QString Entera(const Partes& p) { return p.grupos.join(QString()); }

// The decimals of the parts begin with a comma, or with a last point followed by digits.
bool ConComa(const Partes& p) { return p.comas > 0 || (p.porPunto && !p.decimales.isEmpty()); }
}  // namespace

CajaNum::CajaNum(QWidget* parent) : CajaTexto(parent) { setAlignment(Qt::AlignRight); }

QString CajaNum::Legible() const { return Leer(text()).value_or(text()); }

int64_t CajaNum::ValorEnUnidades() const { return dinero::LeerUnidades(Legible(), decimales_); }

QString CajaNum::Formatear(double valor) const { return dinero::FormatearNumero(valor, formato_); }

void CajaNum::setImporte(dinero::Moneda moneda, int enteros) {
    moneda_ = moneda;
    enteros_ = enteros;
    decimales_ = dinero::Decimales(moneda);
    formato_ = dinero::Patron(dinero::Uso::Caja, moneda, enteros);
}

QString CajaNum::Escrito(const QString& leido) const {
    if (moneda_) return dinero::Importe::Leer(leido, *moneda_).Texto(dinero::Uso::Caja);
    return Formatear(dinero::LeerNumero(leido));
}

std::optional<QString> CajaNum::Leer(const QString& texto) const {
    Motivo motivo;
    return Leer(texto, motivo);
}

std::optional<QString> CajaNum::Leer(const QString& texto, Motivo& motivo) const {
    // Blanks around a number mean nothing once the box is left.
    const QString t = texto.trimmed();
    if (Validar(t, motivo) != Lectura::Entera) return std::nullopt;
    return Completar(t);
}

CajaNum::Lectura CajaNum::Validar(const QString& texto, Motivo& motivo) const {
    const Partes p = Partir(texto);
    const QString entera = Entera(p);
    motivo = Motivo::Separadores;
    // What more typing can never make a number: a second comma, a comma in a box without decimals,
    // a point among the decimals, more decimals than the box takes, or more whole digits than it
    // takes (the digits after a last point that the decimals cannot hold count as whole ones).
    const bool rechazada = [&] {
        if (p.comas > 1 || (p.comas == 1 && decimales_ == 0)) return true;
        if (!p.porPunto) return p.decimales.contains(u'.') || p.decimales.size() > decimales_ || entera.size() > enteros_;
        const qsizetype cabenDecimales = std::min<qsizetype>(p.decimales.size(), decimales_);
        return entera.size() + p.decimales.size() - cabenDecimales > enteros_;
    }();
    // A number: digits only, every point followed by a group of three that a digit stands before,
    // decimals after a last point, if any, and some digit.
    const bool agrupada = std::all_of(p.grupos.begin(), p.grupos.end(), SoloDigitos) &&
                          (p.grupos.size() == 1 ||
                           (!p.grupos.front().isEmpty() &&
                            std::all_of(p.grupos.begin() + 1, p.grupos.end(), [](const QString& g) { return g.size() == kDigitosPorGrupo; })));
    const bool legible = p.comas <= 1 && agrupada && SoloDigitos(p.decimales) && !(p.porPunto && p.decimales.isEmpty()) &&
                         !(entera.isEmpty() && p.decimales.isEmpty());
    if (legible && ConComa(p) && decimales_ == 0) {
        motivo = Motivo::SinDecimales;
    } else if (legible && (entera.size() > enteros_ || p.decimales.size() > decimales_)) {
        motivo = Motivo::Largo;
    } else if (legible || texto.isEmpty()) {
        return Lectura::Entera;
    }
    return rechazada ? Lectura::Rechazada : Lectura::Incompleta;
}

QString CajaNum::Completar(const QString& texto) const {
    const Partes p = Partir(texto);
    return ConComa(p) ? Entera(p) + u',' + p.decimales : Entera(p);
}

void CajaNum::keyPressEvent(QKeyEvent* e) {
    const bool decimalDelTeclado =
        (e->modifiers() & Qt::KeypadModifier) && (e->key() == Qt::Key_Period || e->key() == Qt::Key_Comma);
    if (!decimalDelTeclado) return CajaTexto::keyPressEvent(e);
    // The keypad's decimal key writes a point or a comma by the keyboard's layout: here it is
    // always the comma.
    QKeyEvent coma(e->type(), Qt::Key_Comma, e->modifiers(), QStringLiteral(","), e->isAutoRepeat());
    CajaTexto::keyPressEvent(&coma);
    e->setAccepted(coma.isAccepted());
}

QChar CajaNum::PuntoTecleado() const { return enteros_ >= kDigitosConMillares ? u'.' : u','; }

bool CajaNum::Admisible(const QString& texto) const {
    Motivo motivo;
    return Validar(texto, motivo) != Lectura::Rechazada;
}

QString CajaNum::CorregirEdicion(const QString& previo, const QString& nuevo) {
    int inicio, largo;
    Insertado(previo, nuevo, inicio, largo);
    if (!Tecleando()) {
        // A paste or a drop is read as a whole, by the same rule as what is typed: it is taken as
        // it came, or refused with the reason, never changed in silence.
        const QString puesto = nuevo.mid(inicio, largo).trimmed();
        const QString candidato = nuevo.left(inicio) + puesto + nuevo.mid(inicio + largo);
        if (largo == 0 || Leer(candidato)) return candidato;
        // The box is as it was before the message is shown.
        QTimer::singleShot(0, this, [this, candidato] { Avisar(candidato.trimmed()); });
        return previo;
    }
    QString puesto = nuevo.mid(inicio, largo);
    if (Filtro()) puesto = Filtrar(puesto, Filtro());
    QString limpio;
    for (QChar c : puesto) {
        if (c.isDigit() && c.unicode() < 128) limpio += c;
        else if (c == u',' && decimales_ > 0) limpio += c;
        else if (c == u'.') limpio += PuntoTecleado();
    }
    // An edit whose every character is refused leaves the box as it was, selection included.
    if (largo > 0 && limpio.isEmpty()) return previo;
    const QString candidato = nuevo.left(inicio) + limpio + nuevo.mid(inicio + largo);
    return Admisible(candidato) ? candidato : previo;
}

bool CajaNum::EnSuFormato(const QString& texto) const {
    try {
        return Escrito(texto) == texto;
    } catch (const vb::Error&) {
        return false;
    }
}

void CajaNum::Avisar(const QString& escrito) const {
    // An example the box itself would take.
    const bool millares = enteros_ >= kDigitosConMillares;
    const QString ejemplo = decimales_ > 0 ? (millares ? QStringLiteral("1.234,56") : QStringLiteral("12,5"))
                                           : (millares ? QStringLiteral("1.234") : QStringLiteral("12"));
    Motivo motivo;
    Leer(escrito, motivo);
    const Aviso aviso = aviso_ ? aviso_({escrito, motivo, enteros_, decimales_, ejemplo}) : Aviso{{}, ejemplo};
    MsgBox(aviso.texto, mb::Exclamation, aviso.titulo);
}

bool CajaNum::AntesDeSalir() {
    const QString t = text().trimmed();
    if (t.isEmpty()) return true;
    // A separator alone is no number: the box is left empty, as for 0.
    if (std::none_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); })) {
        setText(QString());
        return true;
    }
    const std::optional<QString> leido = Leer(t);
    // What the program wrote (a negative result, say) is in the box's own form already.
    if (!leido && EnSuFormato(t)) return true;
    if (!leido) {
        // A form that may go hears no refusal: the text stays in the box, and only the form's
        // question about what is unsaved follows.
        if (!Formulario::SeComprueba(*this)) return false;
        Avisar(t);
        setFocus();
        return false;
    }
    setText(Escrito(*leido));
    return true;
}

}  // namespace ui
