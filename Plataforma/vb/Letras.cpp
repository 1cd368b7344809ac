#include "Letras.h"

#include <array>
#include <iterator>

namespace vb {

namespace {

struct Formas {
    char llana;
    const char32_t* marcadas;
};

// Each plain letter with its marked forms, the small and the capital form of one mark side by
// side and a blank between marks (a mark with only one form stands alone). The order of the
// marks is the order in which they break ties between names that differ in nothing else.
constexpr Formas kFormas[] = {
    {'a', U"àÀ áÁ âÂ ãÃ äÄ åÅ āĀ ăĂ ąĄ ǎǍ ǟǞ ǡǠ ǻǺ ȁȀ ȃȂ ȧȦ ḁḀ ẚ ạẠ ảẢ ấẤ ầẦ ẩẨ ẫẪ ậẬ ắẮ ằẰ ẳẲ ẵẴ ặẶ ⱥȺ"},
    {'b', U"ƀɃ ƃƂ ɓƁ ḃḂ ḅḄ ḇḆ"},
    {'c', U"çÇ ćĆ ĉĈ ċĊ čČ ƈƇ ȼȻ ɕ ḉḈ"},
    {'d', U"ďĎ đĐ ƌƋ ȡ ɖ ɗƊ ḋḊ ḍḌ ḏḎ ḑḐ ḓḒ"},
    {'e', U"èÈ éÉ êÊ ëË ēĒ ĕĔ ėĖ ęĘ ěĚ ȅȄ ȇȆ ȩȨ ɇɆ ḕḔ ḗḖ ḙḘ ḛḚ ḝḜ ẹẸ ẻẺ ẽẼ ếẾ ềỀ ểỂ ễỄ ệỆ ⱸ"},
    {'f', U"ƒƑ ḟḞ"},
    {'g', U"ĝĜ ğĞ ġĠ ģĢ ǥǤ ǧǦ ǵǴ ɠƓ ḡḠ"},
    {'h', U"ĥĤ ħĦ ȟȞ ɦ ḣḢ ḥḤ ḧḦ ḩḨ ḫḪ ẖ ⱨⱧ"},
    {'i', U"ìÌ íÍ îÎ ïÏ ĩĨ īĪ ĭĬ įĮ İ ǐǏ ȉȈ ȋȊ ɨƗ ḭḬ ḯḮ ỉỈ ịỊ"},
    {'j', U"ĵĴ ǰ ɉɈ ʝ"},
    {'k', U"ķĶ ƙƘ ǩǨ ḱḰ ḳḲ ḵḴ ⱪⱩ"},
    {'l', U"ĺĹ ļĻ ľĽ ŀĿ łŁ ƚȽ ȴ ɫⱢ ɬ ɭ ḷḶ ḹḸ ḻḺ ḽḼ ⱡⱠ"},
    {'m', U"ɱⱮ ḿḾ ṁṀ ṃṂ"},
    {'n', U"ńŃ ņŅ ňŇ ƞȠ ǹǸ ȵ ɲƝ ɳ ṅṄ ṇṆ ṉṈ ṋṊ"},
    {'o', U"òÒ óÓ ôÔ õÕ öÖ øØ ōŌ ŏŎ őŐ Ɵ ơƠ ǒǑ ǫǪ ǭǬ ǿǾ ȍȌ ȏȎ ȫȪ ȭȬ ȯȮ ȱȰ ṍṌ ṏṎ ṑṐ ṓṒ ọỌ ỏỎ ốỐ ồỒ ổỔ ỗỖ ộỘ ớỚ ờỜ ởỞ ỡỠ ợỢ ⱺ"},
    {'p', U"ƥƤ ṕṔ ṗṖ Ᵽ"},
    {'q', U"ɋ ʠ"},
    {'r', U"ŕŔ ŗŖ řŘ ȑȐ ȓȒ ɍɌ ɼ ɽⱤ ɾ ṙṘ ṛṚ ṝṜ ṟṞ"},
    {'s', U"śŚ ŝŜ şŞ šŠ șȘ ȿⱾ ʂ ṡṠ ṣṢ ṥṤ ṧṦ ṩṨ"},
    {'t', U"ţŢ ťŤ ŧŦ ƫ ƭƬ țȚ ȶ ʈƮ ṫṪ ṭṬ ṯṮ ṱṰ ẗ ⱦȾ"},
    {'u', U"ùÙ úÚ ûÛ üÜ ũŨ ūŪ ŭŬ ůŮ űŰ ųŲ ưƯ ǔǓ ǖǕ ǘǗ ǚǙ ǜǛ ȕȔ ȗȖ ṳṲ ṵṴ ṷṶ ṹṸ ṻṺ ụỤ ủỦ ứỨ ừỪ ửỬ ữỮ ựỰ"},
    {'v', U"ʋƲ ṽṼ ṿṾ ⱱ ⱴ"},
    {'w', U"ŵŴ ẁẀ ẃẂ ẅẄ ẇẆ ẉẈ ẘ ⱳⱲ"},
    {'x', U"ẋẊ ẍẌ"},
    {'y', U"ýÝ ÿŸ ŷŶ ƴƳ ȳȲ ɏɎ ẏẎ ẙ ỳỲ ỵỴ ỷỶ ỹỸ ỿỾ"},
    {'z', U"źŹ żŻ žŽ ƶƵ ȥȤ ɀⱿ ʐ ʑ ẑẐ ẓẒ ẕẔ ⱬⱫ"},
};

// The blocks of codes that hold the marked letters above.
struct Tramo {
    char32_t desde, hasta;  // hasta: the first code after the block
};
constexpr Tramo kTramos[] = {{0xC0, 0x2B0}, {0x1E00, 0x1F00}, {0x2C60, 0x2C80}};

constexpr size_t Tamano() {
    size_t n = 0;
    for (const Tramo& t : kTramos) n += t.hasta - t.desde;
    return n;
}

// Position of code c in the table; the table's size when c is in no block.
constexpr size_t Posicion(char32_t c) {
    size_t base = 0;
    for (const Tramo& t : kTramos) {
        if (c >= t.desde && c < t.hasta) return base + (c - t.desde);
        base += t.hasta - t.desde;
    }
    return Tamano();
}

using Tabla = std::array<LetraMarcada, Tamano()>;

// Built while compiling: a marked letter outside the blocks stops the build.
constexpr Tabla Construir() {
    Tabla t{};
    for (const Formas& f : kFormas) {
        uint8_t marca = 1;
        for (const char32_t* c = f.marcadas; *c; ++c) {
            if (*c == U' ') {
                ++marca;
                continue;
            }
            t.at(Posicion(*c)) = {f.llana, marca};
        }
    }
    return t;
}

constexpr Tabla kTabla = Construir();

}  // namespace

const char* Deletreada(char32_t c) {
    static constexpr struct {
        char32_t pequena, capital;
        const char* letras;
    } kDeletreadas[] = {
        {U'ß', U'ẞ', "ss"}, {U'æ', U'Æ', "ae"}, {U'œ', U'Œ', "oe"},
        {U'þ', U'Þ', "th"}, {U'ð', U'Ð', "d"},  {U'ĳ', U'Ĳ', "ij"},
    };
    for (const auto& d : kDeletreadas)
        if (c == d.pequena || c == d.capital) return d.letras;
    return nullptr;
}

LetraMarcada Marcada(char32_t c) {
    const size_t i = Posicion(c);
    return i < kTabla.size() ? kTabla[i] : LetraMarcada{};
}

}  // namespace vb
