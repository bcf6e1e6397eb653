#include "barpaint/MaxiCodeFamily.h"

#include <algorithm>
#include <cstring>

namespace BarPaint {

namespace {

// Module sequence of ISO/IEC 16023 (the figure of symbol character
// placement), 33 rows of 30 cells, odd rows using 29: the standard's module
// number minus one (a bit of the pattern), or MAXI_DARK for the dark
// orientation modules, MAXI_LIGHT for the light ones and MAXI_NONE for the
// finder area and the cells odd rows lack.
constexpr int16_t D = MAXI_DARK, L = MAXI_LIGHT, N = MAXI_NONE;
constexpr int16_t kGrid[33][30] = {
    {121, 120, 127, 126, 133, 132, 139, 138, 145, 144, 151, 150, 157, 156, 163, 162, 169, 168, 175, 174, 181, 180, 187, 186, 193, 192, 199, 198, D, D},
    {123, 122, 129, 128, 135, 134, 141, 140, 147, 146, 153, 152, 159, 158, 165, 164, 171, 170, 177, 176, 183, 182, 189, 188, 195, 194, 201, 200, 816, N},
    {125, 124, 131, 130, 137, 136, 143, 142, 149, 148, 155, 154, 161, 160, 167, 166, 173, 172, 179, 178, 185, 184, 191, 190, 197, 196, 203, 202, 818, 817},
    {283, 282, 277, 276, 271, 270, 265, 264, 259, 258, 253, 252, 247, 246, 241, 240, 235, 234, 229, 228, 223, 222, 217, 216, 211, 210, 205, 204, 819, N},
    {285, 284, 279, 278, 273, 272, 267, 266, 261, 260, 255, 254, 249, 248, 243, 242, 237, 236, 231, 230, 225, 224, 219, 218, 213, 212, 207, 206, 821, 820},
    {287, 286, 281, 280, 275, 274, 269, 268, 263, 262, 257, 256, 251, 250, 245, 244, 239, 238, 233, 232, 227, 226, 221, 220, 215, 214, 209, 208, 822, N},
    {289, 288, 295, 294, 301, 300, 307, 306, 313, 312, 319, 318, 325, 324, 331, 330, 337, 336, 343, 342, 349, 348, 355, 354, 361, 360, 367, 366, 824, 823},
    {291, 290, 297, 296, 303, 302, 309, 308, 315, 314, 321, 320, 327, 326, 333, 332, 339, 338, 345, 344, 351, 350, 357, 356, 363, 362, 369, 368, 825, N},
    {293, 292, 299, 298, 305, 304, 311, 310, 317, 316, 323, 322, 329, 328, 335, 334, 341, 340, 347, 346, 353, 352, 359, 358, 365, 364, 371, 370, 827, 826},
    {409, 408, 403, 402, 397, 396, 391, 390, 79, 78, D, D, 13, 12, 37, 36, 2, L, 44, 43, 109, 108, 385, 384, 379, 378, 373, 372, 828, N},
    {411, 410, 405, 404, 399, 398, 393, 392, 81, 80, 40, D, 15, 14, 39, 38, 3, L, L, 45, 111, 110, 387, 386, 381, 380, 375, 374, 830, 829},
    {413, 412, 407, 406, 401, 400, 395, 394, 83, 82, 41, N, N, N, N, N, 5, 4, 47, 46, 113, 112, 389, 388, 383, 382, 377, 376, 831, N},
    {415, 414, 421, 420, 427, 426, 103, 102, 55, 54, 16, N, N, N, N, N, N, N, 20, 19, 85, 84, 433, 432, 439, 438, 445, 444, 833, 832},
    {417, 416, 423, 422, 429, 428, 105, 104, 57, 56, N, N, N, N, N, N, N, N, 22, 21, 87, 86, 435, 434, 441, 440, 447, 446, 834, N},
    {419, 418, 425, 424, 431, 430, 107, 106, 59, 58, N, N, N, N, N, N, N, N, N, 23, 89, 88, 437, 436, 443, 442, 449, 448, 836, 835},
    {481, 480, 475, 474, 469, 468, 48, D, 30, N, N, N, N, N, N, N, N, N, N, 0, 53, 52, 463, 462, 457, 456, 451, 450, 837, N},
    {483, 482, 477, 476, 471, 470, 49, L, D, N, N, N, N, N, N, N, N, N, N, N, D, L, 465, 464, 459, 458, 453, 452, 839, 838},
    {485, 484, 479, 478, 473, 472, 51, 50, 31, N, N, N, N, N, N, N, N, N, N, 1, D, 42, 467, 466, 461, 460, 455, 454, 840, N},
    {487, 486, 493, 492, 499, 498, 97, 96, 61, 60, N, N, N, N, N, N, N, N, N, 26, 91, 90, 505, 504, 511, 510, 517, 516, 842, 841},
    {489, 488, 495, 494, 501, 500, 99, 98, 63, 62, N, N, N, N, N, N, N, N, 28, 27, 93, 92, 507, 506, 513, 512, 519, 518, 843, N},
    {491, 490, 497, 496, 503, 502, 101, 100, 65, 64, 17, N, N, N, N, N, N, N, 18, 29, 95, 94, 509, 508, 515, 514, 521, 520, 845, 844},
    {559, 558, 553, 552, 547, 546, 541, 540, 73, 72, 32, N, N, N, N, N, N, 10, 67, 66, 115, 114, 535, 534, 529, 528, 523, 522, 846, N},
    {561, 560, 555, 554, 549, 548, 543, 542, 75, 74, D, L, 7, 6, 35, 34, 11, D, 69, 68, 117, 116, 537, 536, 531, 530, 525, 524, 848, 847},
    {563, 562, 557, 556, 551, 550, 545, 544, 77, 76, D, 33, 9, 8, 25, 24, L, D, 71, 70, 119, 118, 539, 538, 533, 532, 527, 526, 849, N},
    {565, 564, 571, 570, 577, 576, 583, 582, 589, 588, 595, 594, 601, 600, 607, 606, 613, 612, 619, 618, 625, 624, 631, 630, 637, 636, 643, 642, 851, 850},
    {567, 566, 573, 572, 579, 578, 585, 584, 591, 590, 597, 596, 603, 602, 609, 608, 615, 614, 621, 620, 627, 626, 633, 632, 639, 638, 645, 644, 852, N},
    {569, 568, 575, 574, 581, 580, 587, 586, 593, 592, 599, 598, 605, 604, 611, 610, 617, 616, 623, 622, 629, 628, 635, 634, 641, 640, 647, 646, 854, 853},
    {727, 726, 721, 720, 715, 714, 709, 708, 703, 702, 697, 696, 691, 690, 685, 684, 679, 678, 673, 672, 667, 666, 661, 660, 655, 654, 649, 648, 855, N},
    {729, 728, 723, 722, 717, 716, 711, 710, 705, 704, 699, 698, 693, 692, 687, 686, 681, 680, 675, 674, 669, 668, 663, 662, 657, 656, 651, 650, 857, 856},
    {731, 730, 725, 724, 719, 718, 713, 712, 707, 706, 701, 700, 695, 694, 689, 688, 683, 682, 677, 676, 671, 670, 665, 664, 659, 658, 653, 652, 858, N},
    {733, 732, 739, 738, 745, 744, 751, 750, 757, 756, 763, 762, 769, 768, 775, 774, 781, 780, 787, 786, 793, 792, 799, 798, 805, 804, 811, 810, 860, 859},
    {735, 734, 741, 740, 747, 746, 753, 752, 759, 758, 765, 764, 771, 770, 777, 776, 783, 782, 789, 788, 795, 794, 801, 800, 807, 806, 813, 812, 861, N},
    {737, 736, 743, 742, 749, 748, 755, 754, 761, 760, 767, 766, 773, 772, 779, 778, 785, 784, 791, 790, 797, 796, 803, 802, 809, 808, 815, 814, 863, 862},
};

// GF(64) with the prime polynomial x^6 + x + 1.
struct Gf64 {
    uint8_t exp[126];
    uint8_t log[64];
    Gf64()
    {
        int v = 1;
        for (int i = 0; i < 63; ++i) {
            exp[i] = uint8_t(v);
            exp[i + 63] = uint8_t(v);
            log[v] = uint8_t(i);
            v <<= 1;
            if (v & 0x40)
                v ^= 0x43;
        }
        log[0] = 0;
    }
    uint8_t Mul(uint8_t a, uint8_t b) const { return (a == 0 || b == 0) ? 0 : exp[log[a] + log[b]]; }
};

const Gf64& Field()
{
    static const Gf64 gf;
    return gf;
}

bool AllDigits(const QByteArray& s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

QByteArray Owned(const char* text) { return text ? QByteArray(text) : QByteArray(); }

// Country and class of service: empty gives the default; one or two
// characters get zeros in front; more are cut to three.
QByteArray ThreeDigits(QByteArray s, const char* empty)
{
    if (s.isEmpty())
        return QByteArray(empty);
    if (s.size() < 3)
        return QByteArray(3 - s.size(), '0') + s;
    return s.left(3);
}

}

int16_t MaxiCell(int32_t row, int32_t column)
{
    if (row < 0 || row >= 33 || column < 0 || column >= 30)
        return MAXI_NONE;
    return kGrid[row][column];
}

void MaxiReedSolomon(const uint8_t* data, int32_t count, int32_t nCheck, uint8_t* check)
{
    const Gf64& gf = Field();
    // Generator, highest power first: (x - a^1)(x - a^2)...(x - a^n).
    uint8_t g[64] = {1};
    int32_t degree = 0;
    for (int32_t i = 1; i <= nCheck; ++i) {
        const uint8_t root = gf.exp[i % 63];
        g[degree + 1] = 0;
        for (int32_t j = degree + 1; j >= 1; --j)
            g[j] = uint8_t(g[j] ^ gf.Mul(g[j - 1], root));
        ++degree;
    }
    uint8_t r[64] = {};
    for (int32_t k = 0; k < count; ++k) {
        const uint8_t coef = uint8_t((data[k] ^ r[0]) & 0x3F);
        for (int32_t j = 0; j < nCheck - 1; ++j)
            r[j] = uint8_t(r[j + 1] ^ gf.Mul(coef, g[j + 1]));
        r[nCheck - 1] = gf.Mul(coef, g[nCheck]);
    }
    std::memcpy(check, r, size_t(nCheck));
}

MaxiCodeFamily::MaxiCodeFamily(const BarCanvas& dc, float size, int32_t rotation, int32_t capHeight,
                               int32_t capAlign, const BarMaxiInfo* info)
    : TwoDFamily(size, rotation, capHeight, capAlign)
{
    const BarMaxiInfo maxi = info ? *info : BarMaxiInfo{};
    m_nMode = maxi.nMode;
    m_nDataLength = maxi.nDataLength;
    m_postal = Owned(maxi.sPostalCode);
    m_country = Owned(maxi.sCountryCode);
    m_class = Owned(maxi.sServiceClass);
    FitModule(dc);
}

int32_t MaxiCodeFamily::BuildPrimary()
{
    if (m_nMode != 2 && m_nMode != 3)
        return 0;
    uint64_t P = 0;
    if (m_nMode == 2) {
        // Up to nine digits and their count.
        m_postal = m_postal.left(9);
        if (!AllDigits(m_postal))
            return BARSTS_MAXI_MESSAGE;
        const uint64_t value = m_postal.isEmpty() ? 0 : m_postal.toULongLong();
        P = value | (uint64_t(m_postal.size()) << 30);
    } else {
        // Six characters of code set A, blanks after a shorter one.
        m_postal = m_postal.left(6);
        if (m_postal.size() < 6)
            m_postal.append(QByteArray(6 - m_postal.size(), ' '));
        for (int32_t i = 0; i < 6; ++i) {
            const int32_t v = MaxiCharValue(MAXI_SET_A, uint8_t(m_postal[i]));
            if (v < 0)
                return BARSTS_MAXI_MESSAGE;
            P |= uint64_t(v) << (30 - 6 * i);
        }
    }
    m_country = ThreeDigits(m_country, "840");
    m_class = ThreeDigits(m_class, "001");
    if (!AllDigits(m_country) || !AllDigits(m_class))
        return BARSTS_MAXI_MESSAGE;
    const uint32_t C = m_country.toUInt();
    const uint32_t S = m_class.toUInt();
    m_primary[0] = uint8_t((m_nMode & 0x0F) | ((P & 0x03) << 4));
    m_primary[1] = uint8_t((P >> 2) & 0x3F);
    m_primary[2] = uint8_t((P >> 8) & 0x3F);
    m_primary[3] = uint8_t((P >> 14) & 0x3F);
    m_primary[4] = uint8_t((P >> 20) & 0x3F);
    m_primary[5] = uint8_t((P >> 26) & 0x3F);
    m_primary[6] = uint8_t(((P >> 32) & 0x0F) | ((C & 0x03) << 4));
    m_primary[7] = uint8_t((C >> 2) & 0x3F);
    m_primary[8] = uint8_t(((C >> 8) & 0x03) | ((S & 0x0F) << 2));
    m_primary[9] = uint8_t((S >> 4) & 0x3F);
    return 0;
}

int32_t MaxiCodeFamily::Encode(int32_t, const QByteArray& data, int32_t, uint8_t*, int32_t, int32_t& length)
{
    length = 0;
    // 1. Data length: the explicit one when given, never beyond the data.
    int32_t n = int32_t(qstrnlen(data.constData(), size_t(data.size())));
    if (m_nDataLength > 0)
        n = std::min<int32_t>(m_nDataLength, int32_t(data.size()));

    // 2 to 5. Primary message of modes 2 and 3; the text.
    MaxiTextEncoder text;
    int32_t status = text.SetMode(m_nMode);
    if (status != 0)
        return status;
    status = BuildPrimary();
    if (status != 0)
        return status;
    uint8_t message[144] = {};
    int32_t count = 0;
    status = text.EncodeText(reinterpret_cast<const uint8_t*>(data.constData()), n, message, count);
    std::memcpy(m_message, message, sizeof message);
    m_nMessageCount = count;
    if (status != 0)
        return status;

    // 6. Primary and secondary message.
    const int32_t secondaryCount = m_nMode == 5 ? 68 : 84;
    const int32_t checkHalf = m_nMode == 5 ? 28 : 20;
    if (m_nMode == 2 || m_nMode == 3) {
        std::memcpy(m_secondary, message, 84);
    } else {
        m_primary[0] = uint8_t(m_nMode);
        std::memcpy(m_primary + 1, message, 9);
        std::memcpy(m_secondary, message + 9, size_t(secondaryCount));
    }

    // 7. Check codewords: the primary message, then each half of the secondary.
    MaxiReedSolomon(m_primary, 10, 10, m_primaryCheck);
    uint8_t even[42], odd[42], evenCheck[28], oddCheck[28];
    for (int32_t i = 0; i < secondaryCount / 2; ++i) {
        even[i] = m_secondary[2 * i];
        odd[i] = m_secondary[2 * i + 1];
    }
    MaxiReedSolomon(even, secondaryCount / 2, checkHalf, evenCheck);
    MaxiReedSolomon(odd, secondaryCount / 2, checkHalf, oddCheck);
    for (int32_t i = 0; i < checkHalf; ++i) {
        m_secondaryCheck[2 * i] = evenCheck[i];
        m_secondaryCheck[2 * i + 1] = oddCheck[i];
    }

    // 8. The symbol codewords and the module pattern.
    std::memcpy(m_symbol, m_primary, 10);
    std::memcpy(m_symbol + 10, m_primaryCheck, 10);
    std::memcpy(m_symbol + 20, m_secondary, size_t(secondaryCount));
    std::memcpy(m_symbol + 20 + secondaryCount, m_secondaryCheck, size_t(2 * checkHalf));
    std::memset(m_pattern, 0, sizeof m_pattern);
    for (int32_t k = 0; k < 144; ++k) {
        for (int32_t b = 0; b < 6; ++b) {
            if (m_symbol[k] & (0x20 >> b)) {
                const int32_t bit = 6 * k + b;
                m_pattern[bit / 32] |= 1u << (bit % 32);
            }
        }
    }
    return 0;
}

}
