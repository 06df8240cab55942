#include "tools/fuzz/Mutator.h"

#include <tinyxml2.h>

#include <algorithm>
#include <nlohmann/json.hpp>

using nlohmann::json;
using tinyxml2::XMLElement;

namespace {

constexpr std::size_t LARGEST_FILE = 1 << 20;

/// Most lie just inside or just outside a limit of some reader.
const std::string NUMBERS[] = {
    "0",      "1",       "2",      "3",          "5",           "8",         "-1",
    "0.01",   "1e-38",   "64",     "255",        "256",         "512",       "1024",
    "4096",   "4097",    "9000",   "-9000",      "1e38",        "-1e38",     "1e308",
    "100000", "-100000", "100001", "2147483647", "-2147483648", "4294967296"};

const json STRANGE_VALUES = json::parse(R"([null, true, false, "", ".", "\u0000", "%s%n\n", [], {},
    [0, 0], [100000, 100000], [-100000, 100000], [1e-38, 1e-38], [0, 0, 0, 0]])");

/// Names that the baked tables do not use, and which the game can still create.
const std::string TABLE_WORDS[] = {"Logic_3",
                                   "Logic_4",
                                   "Logic_5",
                                   "Logic_6",
                                   "Logic_7",
                                   "Logic_8",
                                   "Logic_1_ext",
                                   "Logic_5_ext",
                                   "Logic_MakeUp",
                                   "OperateLogic_rect",
                                   "Effect",
                                   "none",
                                   ""};

std::string repeated(const std::string& text, std::size_t times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

/// The runs of letters, digits and the like, or only those of digits.
std::vector<std::string_view> findWords(std::string_view text, bool onlyNumbers) {
    const auto belongs = [&](unsigned char c) {
        return std::isdigit(c) || c == '.' ||
               (!onlyNumbers && (std::isalpha(c) || c == '_' || c == '/'));
    };
    std::vector<std::string_view> words;
    for (auto end = text.begin();;) {
        const auto start = std::find_if(end, text.end(), belongs);
        if (start == text.end()) return words;
        end = std::find_if_not(start, text.end(), belongs);
        words.emplace_back(start, end);
    }
}

/// A value in a JSON document, with the name of the member that it is or lies in.
struct Place {
    json* parent;
    json* value;
    std::string name;
};

void appendPlaces(json& parent, const std::string& name, std::vector<Place>& places) {
    if (!parent.is_structured()) return;
    for (auto item = parent.begin(); item != parent.end(); ++item) {
        const std::string itemName = parent.is_object() ? item.key() : name;
        places.push_back({&parent, &*item, itemName});
        appendPlaces(*item, itemName, places);
    }
}

std::vector<Place> findPlaces(json& document) {
    std::vector<Place> places;
    appendPlaces(document, "", places);
    return places;
}

void drop(const Place& place) {
    json& parent = *place.parent;
    if (parent.is_object())
        parent.erase(place.name);
    else
        parent.erase(place.value - &parent.front());
}

void duplicate(const Place& place, std::size_t copies) {
    const json value = *place.value;
    for (json& parent = *place.parent; copies > 0; --copies) {
        if (parent.is_object())
            parent[place.name + std::to_string(copies)] = value;
        else
            parent.push_back(value);
    }
}

void appendElements(tinyxml2::XMLNode& parent, std::vector<XMLElement*>& elements) {
    for (auto* child = parent.FirstChildElement(); child; child = child->NextSiblingElement()) {
        elements.push_back(child);
        appendElements(*child, elements);
    }
}

std::string print(const tinyxml2::XMLNode& node) {
    tinyxml2::XMLPrinter printer;
    node.Accept(&printer);
    return printer.CStr();
}

std::uint32_t crc32(std::string_view bytes) {
    constexpr std::uint32_t POLYNOMIAL = 0xEDB88320;
    std::uint32_t crc = ~0u;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? POLYNOMIAL : 0);
    }
    return ~crc;
}

/// A chunk is its data's length, its type, the data and a checksum. All but the data take 4 bytes.
void mendPngChecksums(std::string& file) {
    constexpr std::size_t SIGNATURE = 8;
    for (std::size_t chunk = SIGNATURE; chunk + 12 <= file.size();) {
        std::size_t length = 0;
        for (const unsigned char byte : file.substr(chunk, 4)) length = length << 8 | byte;
        const std::size_t end = chunk + 12 + length;
        if (end > file.size()) return;
        const std::uint32_t crc = crc32(std::string_view(file).substr(chunk + 4, 4 + length));
        for (int i = 0; i < 4; ++i) file[end - 1 - i] = static_cast<char>(crc >> 8 * i);
        chunk = end;
    }
}

}  // namespace

Mutator::Mutator(unsigned seed, unsigned caseNumber) {
    std::seed_seq both{seed, caseNumber};
    generator.seed(both);
}

std::string Mutator::mutate(std::string file, const std::string& donor, Syntax syntax) {
    constexpr std::size_t ROUNDS[] = {1, 1, 1, 2, 2, 3, 5};
    const bool blindly = syntax == Syntax::Bytes || below(5) == 0;
    for (std::size_t left = oneOf(ROUNDS); left > 0 && !file.empty(); --left) {
        if (blindly)
            damageBytes(file, donor);
        else if (syntax == Syntax::Png)
            damagePng(file);
        else if (syntax == Syntax::Json)
            damageJson(file, donor);
        else if (syntax == Syntax::Xml && below(2) == 0)
            damageXml(file);
        else
            damageWords(file, donor);
        if (file.size() > LARGEST_FILE / 2) break;
    }
    if (syntax == Syntax::Png) mendPngChecksums(file);
    return file;
}

std::size_t Mutator::pickCopies(std::size_t bytes) {
    constexpr std::size_t COPIES[] = {1, 1, 1, 2, 10, 100, 4000, LARGEST_FILE};
    return std::min(oneOf(COPIES), LARGEST_FILE / (bytes + 1));
}

void Mutator::damageBytes(std::string& file, const std::string& donor) {
    constexpr char EDGES[] = {0, 1, 0x10, 0x7F, '\x80', '\xFF', '"', ',', '\r', '<', '&', '['};
    // Headers decide the most, so the beginning is hit more often.
    constexpr std::size_t REACHES[] = {32, 700, LARGEST_FILE};
    const std::size_t at = below(std::min(file.size(), oneOf(REACHES)));
    const std::size_t length = 1 + below(16);
    switch (below(8)) {
        case 0: file.resize(at); break;
        case 1: file.erase(at, length); break;
        case 2: file.insert(at, repeated(file.substr(at, length), pickCopies(length))); break;
        case 3: file.replace(at, length, donor.substr(below(donor.size()), length)); break;
        case 4: file[at] = static_cast<char>(generator()); break;
        case 5: file[at] = oneOf(EDGES); break;
        default: file[at] ^= static_cast<char>(1 << below(8));
    }
}

void Mutator::damagePng(std::string& file) {
    constexpr std::size_t HEADER_FIELDS = 16;
    constexpr std::size_t HEADER_FIELD_BYTES = 13;
    constexpr std::size_t SECOND_CHUNK = 33;
    constexpr char SMALL[] = {0, 1, 2, 3, 4, 6, 8, 16};
    constexpr const char* CHUNKS[] = {"PLTE", "tRNS", "gAMA", "sBIT",
                                      "iCCP", "zTXt", "IDAT", "IHDR"};
    if (below(3) > 0) {
        file[HEADER_FIELDS + below(HEADER_FIELD_BYTES)] = oneOf(SMALL);
        return;
    }
    const char length = oneOf(SMALL);
    const std::string data(length, static_cast<char>(generator()));
    file.insert(SECOND_CHUNK, std::string{0, 0, 0, length} + oneOf(CHUNKS) + data + "crc.");
}

void Mutator::damageWords(std::string& file, const std::string& donor) {
    const bool numbers = below(2) == 0;
    const std::vector<std::string_view> words = findWords(file, numbers);
    if (words.empty()) return;
    const std::string_view word = oneOf(words);
    const std::string others[] = {std::string(oneOf(findWords(donor, false))), oneOf(TABLE_WORDS)};
    const std::string& other = numbers ? oneOf(NUMBERS) : oneOf(others);
    if (below(3) > 0) {
        file.replace(word.data() - file.data(), word.size(), other);
        return;
    }
    const std::string old(word);
    for (std::size_t at = 0; (at = file.find(old, at)) != file.npos; at += other.size())
        file.replace(at, old.size(), other);
}

void Mutator::damageJson(std::string& file, const std::string& donor) {
    json document = json::parse(file);
    json donated = json::parse(donor);
    const std::vector<Place> places = findPlaces(document);
    if (places.empty()) return;
    const Place& place = oneOf(places);
    const Place gift = oneOf(findPlaces(donated));
    const json number = json::parse(oneOf(NUMBERS));
    switch (below(9)) {
        case 0: *place.value = number; break;
        case 1: *place.value = oneOf(STRANGE_VALUES); break;
        case 2: drop(place); break;
        case 3: duplicate(place, pickCopies(place.value->dump().size() + place.name.size())); break;
        case 4: *place.value = json(*oneOf(places).value); break;
        case 5:
            // Brings in fields that the file left out.
            if (place.parent->is_object()) (*place.parent)[gift.name] = *gift.value;
            break;
        case 6:
            if (const auto* text = place.value->get_ptr<std::string*>())
                *place.value = repeated(*text, 1 + pickCopies(text->size()));
            break;
        default:
            // Everywhere at once, so that what a parent hands down to its children builds up.
            for (const Place& other : places) {
                if (other.name == place.name && other.value->is_number()) *other.value = number;
            }
    }
    file = document.dump();
}

void Mutator::damageXml(std::string& file) {
    tinyxml2::XMLDocument document;
    if (document.Parse(file.data(), file.size()) != tinyxml2::XML_SUCCESS) return;
    std::vector<XMLElement*> elements;
    appendElements(document, elements);
    if (elements.empty()) return;
    XMLElement& element = *oneOf(elements);
    switch (below(5)) {
        case 0: document.DeleteNode(&element); break;
        case 1: element.SetName(std::string(oneOf(elements)->Name()).c_str()); break;
        case 2: element.InsertFirstChild(oneOf(elements)->DeepClone(&document)); break;
        case 3:
            if (element.FirstAttribute()) element.DeleteAttribute(element.FirstAttribute()->Name());
            break;
        default:
            for (std::size_t left = pickCopies(print(element).size()); left > 0; --left)
                element.Parent()->InsertEndChild(element.DeepClone(&document));
    }
    file = print(document);
}
