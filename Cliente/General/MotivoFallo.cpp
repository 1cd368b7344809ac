#include "MotivoFallo.h"

#include "general.h"

QString MotivoFallo(vb::CausaFallo causa) {
    switch (causa) {
    case vb::CausaFallo::SinSitio:
        return SegunIdioma(QStringLiteral("no queda espacio en el disco"), QStringLiteral("diskoan ez dago lekurik"));
    case vb::CausaFallo::SinPermiso:
        return SegunIdioma(QStringLiteral("no hay permiso para escribir en esa carpeta"),
                           QStringLiteral("ez dago karpeta horretan idazteko baimenik"));
    case vb::CausaFallo::NoExiste:
        return SegunIdioma(QStringLiteral("la carpeta no existe"), QStringLiteral("karpeta ez dago"));
    case vb::CausaFallo::Otra:
        break;
    }
    return {};
}
