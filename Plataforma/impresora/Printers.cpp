/*
 * Printers() gives the installed collection when InstalarImpresoras has put one, else a static
 * system-backed one. Installing swaps one pointer and returns the previous, so ListaImpresoras
 * installs itself when built and restores the previous one when destroyed.
 */
#include "Printers.h"

#include <QPrinterInfo>

namespace impresora {

namespace {

// The printers of the system's print service, asked afresh each time: printers come and go.
class ImpresorasSistema : public Impresoras {
public:
    int Count() const override { return static_cast<int>(QPrinterInfo::availablePrinterNames().size()); }
    // An out-of-range place gives an empty name through QStringList::value.
    QString DeviceName(int indice) const override { return QPrinterInfo::availablePrinterNames().value(indice); }
};

Impresoras*& EnUso() {
    static Impresoras* enUso = nullptr;
    return enUso;
}

}  // namespace

Impresoras& Printers() {
    static ImpresorasSistema sistema;
    return EnUso() ? *EnUso() : sistema;
}

Impresoras* InstalarImpresoras(Impresoras* impresoras) {
    Impresoras* anterior = EnUso();
    EnUso() = impresoras;
    return anterior;
}

ListaImpresoras::ListaImpresoras(QStringList nombres)
    : nombres_(std::move(nombres)), anterior_(InstalarImpresoras(this)) {}

ListaImpresoras::~ListaImpresoras() { InstalarImpresoras(anterior_); }

}  // namespace impresora
