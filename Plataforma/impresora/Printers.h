#pragma once
#include <QString>
#include <QStringList>

namespace impresora {

// The printers collection: the printers the system offers. The program has one collection in
// place at a time, the system's unless a test put another.
class Impresoras {
public:
    virtual ~Impresoras() = default;
    virtual int Count() const = 0;
    // Name of the printer at a place from 0.
    virtual QString DeviceName(int indice) const = 0;
};

// The collection in place.
Impresoras& Printers();

// Puts a collection in place and gives back the one it replaces (nullptr: the system's).
Impresoras* InstalarImpresoras(Impresoras* impresoras);

// A fixed collection for tests, in place while it lives.
class ListaImpresoras : public Impresoras {
public:
    explicit ListaImpresoras(QStringList nombres);
    ~ListaImpresoras() override;
    ListaImpresoras(const ListaImpresoras&) = delete;
    ListaImpresoras& operator=(const ListaImpresoras&) = delete;

    int Count() const override { return static_cast<int>(nombres_.size()); }
    QString DeviceName(int indice) const override { return nombres_.value(indice); }

private:
    QStringList nombres_;
    Impresoras* anterior_;
};

}  // namespace impresora
