#include "zarlo/JsonSaveStreamReader.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "zarlo/JsonSaveChars.h"

namespace Brisolen::Serialization {

using namespace JsonSaveChars;

namespace {

// Offsets are 32-bit.
constexpr std::size_t kMaxSize = std::numeric_limits<std::uint32_t>::max();

// The first pass's count of list elements. It needs to be right only for the texts the stream
// reader takes, whose lists hold elements of one form: the second pass checks each list holds
// exactly that many. A list whose first element is an object or a list counts the openings
// that start an element (right after its opening bracket or a comma); any other list counts
// its commas. Objects themselves are not followed.
struct ListCounter {
    const char* text;
    const char* end;
    // Elements of each list; slot 0 is no list.
    std::vector<std::uint32_t>& counts;
    std::vector<std::uint32_t>& starts;
    // Per level of list nesting: the list's index in counts (0: none).
    std::uint32_t open[JsonSaveStreamReader::MaxDepth + 1] = {};
    // Per level: a list that counts its commas.
    bool byCommas[JsonSaveStreamReader::MaxDepth + 1] = {};
    int depth = 0;

    // Whether the commas at the current level count.
    bool CommasCount() const { return byCommas[depth]; }

    // The effect of a bracket, brace or comma outside strings, at offset at; false when the
    // text cannot be valid JSON of at most MaxDepth levels.
    __attribute__((always_inline)) bool Mark(char c, std::size_t at) {
        switch (c) {
            case ',':
                if (byCommas[depth]) ++counts[open[depth]];
                return true;
            case '{':
                if (!byCommas[depth] && StartsElement(at)) ++counts[open[depth]];
                return true;
            case '[':
                if (!byCommas[depth] && StartsElement(at)) ++counts[open[depth]];
                return OpenList(at);
            case ']': return CloseList(at);
            default: return true;
        }
    }

    // Whether the character at offset at follows an opening bracket or a comma.
    bool StartsElement(std::size_t at) const {
        const char* p = text + at;
        while (p != text && (p[-1] == ' ' || p[-1] == '\n' || p[-1] == '\r' || p[-1] == '\t')) --p;
        return p != text && (p[-1] == ',' || p[-1] == '[');
    }

    bool OpenList(std::size_t at) {
        if (depth == JsonSaveStreamReader::MaxDepth) return false;
        const char* p = SkipSpace(text + at + 1, end);
        const bool commas = p != end && *p != '{' && *p != '[' && *p != ']';
        open[++depth] = static_cast<std::uint32_t>(counts.size());
        byCommas[depth] = commas;
        counts.push_back(commas ? 1 : 0);
        starts.push_back(static_cast<std::uint32_t>(at));
        return true;
    }

    bool CloseList(std::size_t at) {
        if (depth == 0) return false;
        const std::uint32_t list = open[depth--];
        // n elements take at least 2n - 1 characters between the brackets; a larger count
        // would make the list longer than the text holds.
        return counts[list] <= (at - starts[list]) / 2;
    }
};

#if defined(__SSE2__)
// Bit masks over 64 characters: quotes, backslashes, commas, opening braces, and brackets.
struct Block64 {
    std::uint64_t quotes = 0;
    std::uint64_t backslashes = 0;
    std::uint64_t commas = 0;
    std::uint64_t braces = 0;
    std::uint64_t brackets = 0;
    explicit Block64(const char* p) {
        const __m128i quote = _mm_set1_epi8('"');
        const __m128i backslash = _mm_set1_epi8('\\');
        const __m128i comma = _mm_set1_epi8(',');
        const __m128i brace = _mm_set1_epi8('{');
        const __m128i open = _mm_set1_epi8('[');
        const __m128i close = _mm_set1_epi8(']');
        auto bits = [](__m128i m, int k) {
            return static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm_movemask_epi8(m))) << (16 * k);
        };
        for (int k = 0; k < 4; ++k) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
            quotes |= bits(_mm_cmpeq_epi8(v, quote), k);
            backslashes |= bits(_mm_cmpeq_epi8(v, backslash), k);
            commas |= bits(_mm_cmpeq_epi8(v, comma), k);
            braces |= bits(_mm_cmpeq_epi8(v, brace), k);
            brackets |= bits(_mm_or_si128(_mm_cmpeq_epi8(v, open), _mm_cmpeq_epi8(v, close)), k);
        }
    }
};
#endif

}  // namespace

bool JsonSaveStreamReader::Read(std::string_view text, const RecordRef& record) {
    m_begin = text.data();
    m_end = text.data() + text.size();
    m_nextList = 1;
    m_frames.clear();
    m_ok = false;
    if (text.size() >= kMaxSize || !CountLists()) return false;
    const char* p = SkipSpace(m_begin, m_end);
    if (p == m_end || *p != '{') return false;
    m_p = p + 1;
    m_ok = true;
    m_frames.reserve(MaxDepth);
    m_frames.push_back({false});
    record.Fields(*this);
    Close('}');
    return m_ok && SkipSpace(m_p, m_end) == m_end;
}

bool JsonSaveStreamReader::CountLists() {
    ListCounter counter{m_begin, m_end, m_counts, m_listStarts};
    m_counts.assign(1, 0);
    m_listStarts.assign(1, 0);
    bool inString = false;
    bool escaped = false;
    // One character at a time, from offset i to n.
    auto scalar = [&](std::size_t i, std::size_t n) {
        for (; i < n; ++i) {
            const char c = m_begin[i];
            if (inString) {
                if (escaped) escaped = false;
                else if (c == '\\') escaped = true;
                else if (c == '"') inString = false;
            } else if (c == '"') {
                inString = true;
            } else if (!counter.Mark(c, i)) {
                return false;
            }
        }
        return true;
    };
    const std::size_t size = static_cast<std::size_t>(m_end - m_begin);
    std::size_t i = 0;
#if defined(__SSE2__)
    // Blocks of 64 characters: bit masks of the quotes, backslashes and structural characters;
    // the characters inside strings are those after an odd number of quotes. A block with a
    // backslash (or after one) goes one character at a time.
    for (; i + 64 <= size; i += 64) {
        const char* block = m_begin + i;
        const Block64 chars(block);
        if (escaped || chars.backslashes != 0) {
            if (!scalar(i, i + 64)) return false;
            continue;
        }
        std::uint64_t strings = chars.quotes;
        for (int shift = 1; shift < 64; shift *= 2) strings ^= strings << shift;
        if (inString) strings = ~strings;
        inString = (strings >> 63) != 0;
        std::uint64_t commas = chars.commas & ~strings;
        std::uint64_t braces = chars.braces & ~strings;
        if ((chars.brackets & ~strings) == 0 && !counter.CommasCount()) {
            // No list opens or closes here: the objects that start an element of the current
            // list are those right after a comma (or after a comma or bracket that ends the
            // block before).
            const bool afterComma = i > 0 && (block[-1] == ',' || block[-1] == '[');
            const std::uint64_t follows = (commas << 1) | (afterComma ? 1 : 0);
            counter.counts[counter.open[counter.depth]] += static_cast<std::uint32_t>(std::popcount(braces & follows));
            // Others, after white space, one at a time.
            for (std::uint64_t rest = braces & ~follows; rest != 0; rest &= rest - 1)
                counter.Mark('{', i + static_cast<std::size_t>(__builtin_ctzll(rest)));
            continue;
        }
        std::uint64_t brackets = (chars.brackets | chars.braces) & ~strings;
        for (;;) {
            const std::uint64_t marks = counter.CommasCount() ? brackets | commas : brackets;
            if (marks == 0) break;
            const auto at = static_cast<std::size_t>(__builtin_ctzll(marks));
            // This mark and those before it are done.
            const std::uint64_t done = ~std::uint64_t{0} >> (63 - at);
            brackets &= ~done;
            commas &= ~done;
            if (!counter.Mark(block[at], i + at)) return false;
        }
    }
#endif
    return scalar(i, size) && counter.depth == 0 && !inString;
}

bool JsonSaveStreamReader::Next(const char* name) {
    if (!m_ok) return false;
    Frame& frame = m_frames.back();
    const char* const end = m_end;
    const char* p = SkipSpace(m_p, end);
    if (!frame.first) {
        if (p == end || *p != ',') return m_ok = false;
        p = SkipSpace(p + 1, end);
    }
    frame.first = false;
    if (!frame.list) {
        // The key, compared as it stands in the text: names are plain ASCII, so an escape in
        // the key makes it differ.
        if (!name || p == end || *p != '"') return m_ok = false;
        ++p;
        for (const char* n = name; *n; ++n, ++p)
            if (p == end || *p != *n || !IsPlain(static_cast<unsigned char>(*n))) return m_ok = false;
        if (p == end || *p != '"') return m_ok = false;
        p = SkipSpace(p + 1, end);
        if (p == end || *p != ':') return m_ok = false;
        p = SkipSpace(p + 1, end);
    }
    m_p = p;
    return true;
}

void JsonSaveStreamReader::Close(char c) {
    if (!m_ok) return;
    const char* p = SkipSpace(m_p, m_end);
    if (p == m_end || *p != c) m_ok = false;
    else m_p = p + 1;
}

bool JsonSaveStreamReader::String(std::string& v) {
    const char* const end = m_end;
    const char* p = m_p;
    if (p == end || *p != '"') return m_ok = false;
    const char* const start = ++p;
#if defined(__SSE2__)
    // The usual case, a string of printable ASCII that ends within 16 characters.
    if (end - p >= 16) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int quotes = _mm_movemask_epi8(_mm_cmpeq_epi8(chars, _mm_set1_epi8('"')));
        // Signed: bytes at or above 0x80 compare below the space too.
        const int others =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chars, _mm_set1_epi8('\\')), _mm_cmplt_epi8(chars, _mm_set1_epi8(0x20))));
        // The first quote comes before any other special character.
        if (quotes != 0 && (others & (quotes ^ (quotes - 1))) == 0) {
            const int length = __builtin_ctz(static_cast<unsigned>(quotes));
            v.assign(start, static_cast<std::size_t>(length));
            m_p = start + length + 1;
            return true;
        }
    }
#endif
    p = PlainRun(p, end);
    if (p != end && *p == '"') {
        v.assign(start, static_cast<std::size_t>(p - start));
        m_p = p + 1;
        return true;
    }
    return EscapedString(start, p, v);
}

bool JsonSaveStreamReader::EscapedString(const char* start, const char* p, std::string& v) {
    const char* const end = m_end;
    v.assign(start, static_cast<std::size_t>(p - start));
    for (;;) {
        const char* run = PlainRun(p, end);
        v.append(p, run);
        p = run;
        if (p == end) return m_ok = false;
        const auto c = static_cast<unsigned char>(*p);
        if (c == '"') break;
        if (c == '\\') {
            if (!(p = DecodeEscape(p + 1, end, v))) return m_ok = false;
            continue;
        }
        if (c < 0x20) return m_ok = false;
        // At or above 0x80: one whole UTF-8 sequence.
        const std::size_t n = Utf8Length({m_begin, static_cast<std::size_t>(end - m_begin)}, static_cast<std::size_t>(p - m_begin));
        if (n == 0) return m_ok = false;
        v.append(p, n);
        p += n;
    }
    m_p = p + 1;
    return true;
}

bool JsonSaveStreamReader::Number(std::string_view& text, bool& integer) {
    const char* const last = ScanNumber(m_p, m_end, integer);
    if (!last) return m_ok = false;
    text = {m_p, static_cast<std::size_t>(last - m_p)};
    m_p = last;
    return true;
}

bool JsonSaveStreamReader::Number(double& out) {
    std::string_view text;
    bool integer = false;
    if (!Number(text, integer)) return false;
    if (!JsonSaveChars::NumberValue(text, integer, out)) m_ok = false;
    return m_ok;
}

void JsonSaveStreamReader::Visit(const char* name, bool& v) {
    if (!Next(name)) return;
    if (static_cast<std::size_t>(m_end - m_p) >= 4 && std::memcmp(m_p, "true", 4) == 0) {
        v = true;
        m_p += 4;
    } else if (static_cast<std::size_t>(m_end - m_p) >= 5 && std::memcmp(m_p, "false", 5) == 0) {
        v = false;
        m_p += 5;
    } else {
        m_ok = false;
    }
}

void JsonSaveStreamReader::Visit(const char* name, int& v) {
    std::string_view text;
    bool integer = false;
    if (!Next(name) || !Number(text, integer)) return;
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (integer && ec == std::errc() && end == text.data() + text.size() && value >= std::numeric_limits<int>::min() &&
        value <= std::numeric_limits<int>::max())
        v = static_cast<int>(value);
    else
        m_ok = false;
}

void JsonSaveStreamReader::Visit(const char* name, float& v) {
    double d = 0;
    if (!Next(name) || !Number(d)) return;
    if (std::fabs(d) > std::numeric_limits<float>::max()) m_ok = false;
    else v = static_cast<float>(d);
}

void JsonSaveStreamReader::Visit(const char* name, double& v) {
    double d = 0;
    if (Next(name) && Number(d)) v = d;
}

void JsonSaveStreamReader::Visit(const char* name, std::string& v) {
    if (Next(name)) String(v);
}

bool JsonSaveStreamReader::BeginRecord(const char* name) {
    if (!Next(name)) return false;
    if (m_p == m_end || *m_p != '{' || m_frames.size() >= MaxDepth) {
        m_ok = false;
        return false;
    }
    ++m_p;
    m_frames.push_back({false});
    return true;
}

void JsonSaveStreamReader::EndRecord() {
    Close('}');
    m_frames.pop_back();
}

std::size_t JsonSaveStreamReader::BeginList(const char* name, std::size_t) {
    const bool open = Next(name) && m_p != m_end && *m_p == '[' && m_frames.size() < MaxDepth &&
                      m_nextList < m_counts.size();
    m_frames.push_back({true});
    if (!open) {
        m_ok = false;
        return 0;
    }
    ++m_p;
    return m_counts[m_nextList++];
}

void JsonSaveStreamReader::EndList() {
    Close(']');
    m_frames.pop_back();
}

}  // namespace Brisolen::Serialization
