/*
 * Splits a device's bytes into lines ended by CR, LF or CR LF, handing out views into one buffer
 * of kLargoMaximo plus one read block. Leer moves the unread tail to the buffer's start before
 * reading more, so a view from Siguiente holds only until the next call. A line longer than
 * kLargoMaximo is given cut, and its rest is skipped on the next call.
 */
#include "LectorLineas.h"

#include <algorithm>
#include <cstring>

LectorLineas::LectorLineas(QIODevice& fichero, qsizetype bloque)
    : fichero_(fichero), bloque_(bloque), datos_(kLargoMaximo + bloque, Qt::Uninitialized) {}

bool LectorLineas::Leer() {
    if (fin_) return false;
    if (p_ > 0) {
        std::memmove(datos_.data(), datos_.constData() + p_, static_cast<size_t>(n_ - p_));
        n_ -= p_;
        p_ = 0;
    }
    // -2 marks both cached end positions as unsearched, because the bytes moved and new ones came,
    // so an earlier place or miss no longer holds.
    cr_ = lf_ = -2;
    const qsizetype leidos = fichero_.read(datos_.data() + n_, std::min(bloque_, datos_.size() - n_));
    if (leidos <= 0) {
        fin_ = true;
        fallo_ = leidos < 0;
        return false;
    }
    n_ += leidos;
    return true;
}

qsizetype LectorLineas::Proximo(char c, qsizetype& hallado) const {
    // Searches again only when the position was never searched or was already passed. A cached -1
    // stands until Leer brings new bytes.
    if (hallado == -2 || (hallado >= 0 && hallado < p_)) {
        const void* f = std::memchr(datos_.constData() + p_, c, static_cast<size_t>(n_ - p_));
        hallado = f ? static_cast<const char*>(f) - datos_.constData() : -1;
    }
    return hallado;
}

qsizetype LectorLineas::FinDeLinea() {
    const qsizetype cr = Proximo('\r', cr_), lf = Proximo('\n', lf_);
    return cr < 0 ? lf : lf < 0 ? cr : std::min(cr, lf);
}

void LectorLineas::PasarFin(qsizetype fin) {
    p_ = fin + 1;
    crAlFinal_ = false;
    // A CR eats the LF that follows it. A CR that is the last buffered byte sets crAlFinal_, so
    // that an LF opening the next block is taken as the same end.
    if (datos_.at(fin) != '\r') return;
    if (p_ < n_) {
        if (datos_.at(p_) == '\n') ++p_;
    } else {
        crAlFinal_ = true;
    }
}

bool LectorLineas::Saltar() {
    for (;;) {
        if (const qsizetype fin = FinDeLinea(); fin >= 0) {
            PasarFin(fin);
            saltando_ = false;
            return true;
        }
        p_ = n_;
        if (!Leer()) return false;
    }
}

std::optional<QByteArrayView> LectorLineas::Siguiente() {
    if (saltando_ && !Saltar()) return std::nullopt;
    for (;;) {
        if (p_ >= n_ && !Leer()) return std::nullopt;
        if (crAlFinal_) {
            crAlFinal_ = false;
            if (datos_.at(p_) == '\n') {
                ++p_;
                continue;
            }
        }
        if (const qsizetype fin = FinDeLinea(); fin >= 0) {
            // A line whose end was found but lies past kLargoMaximo bytes is also cut at that
            // length.
            const QByteArrayView linea(datos_.constData() + p_, std::min(fin - p_, kLargoMaximo));
            PasarFin(fin);
            return linea;
        }
        // With no end within kLargoMaximo bytes, the first kLargoMaximo go out, and saltando_
        // drops the rest up to the next end.
        if (n_ - p_ >= kLargoMaximo) {
            const QByteArrayView linea(datos_.constData() + p_, kLargoMaximo);
            p_ += kLargoMaximo;
            saltando_ = true;
            return linea;
        }
        if (!Leer()) {
            // At the end of the data, a last line with no end is given as it stands.
            const QByteArrayView linea(datos_.constData() + p_, n_ - p_);
            p_ = n_;
            return linea;
        }
    }
}
