/*
 * Checks the JSON reader behind the asset files: how values are looked up and converted, and the
 * exact wording of its complaints. Each text is written to a file and loaded as a `Field`; faults
 * arrive as `BadAsset`, either from the load itself or from the call that reads a field.
 */
#include "engine/assets/Field.h"
#include "tests/support/EngineTest.h"

using namespace vx;

namespace {

class Fields : public EngineTest {
protected:
    // Overwrites the same file on each call, so every read must take in the new text.
    Field read(const std::string& text) const {
        writeFile("file.json", text);
        return Field::load("file.json");
    }

    /// What the reader says of the file, or of the field that `use` reads.
    std::string complaintAbout(
        const std::string& text, void (*use)(const Field&) = [](const Field&) {}) const {
        // Loading and use share one `try`, so a fault of either is returned as text. "nothing"
        // stands for no fault and lets a comparison fail readably.
        try {
            use(read(text));
        } catch (const BadAsset& fault) {
            return fault.what();
        }
        return "nothing";
    }
};

}  // namespace

TEST_F(Fields, GiveTheLastOfTwoMembersWithOneNameAndListMembersByName) {
    const Field file = read(R"({"b": 1, "a": {"x": [1, 2]}, "b": 2, "c": true, "b": 3})");
    // "b" occurs three times in the text; the last value counts, and the list below holds the name
    // once, sorted and not in file order.
    EXPECT_EQ(file["b"].number(), 3);
    std::vector<std::string> names;
    for (const auto& [name, member] : file.members()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(file.members()[1].second.number(), 3);
    EXPECT_EQ(file["a"]["x"].vec2(), (Vec2{1, 2}));
    // Looking up an absent member is no fault by itself. Reading it gives the fallback if there is
    // one, and only without one is it a complaint.
    EXPECT_FALSE(file["d"].exists());
    EXPECT_EQ(file["d"].number(7), 7);
}

TEST_F(Fields, ReadEveryKindOfValue) {
    const Field file = read(R"({"texts": ["\u00e9\n\"", ""], "numbers": [-3, 70000, 2.5e-1],
        "truth": false, "nothing": null, "colour": [1, 2, 3], "empty": {}})");
    const std::vector<Field> texts = file["texts"].items();
    ASSERT_EQ(texts.size(), 2u);
    // The escape for é becomes its two UTF-8 bytes.
    EXPECT_EQ(texts[0].text(), "\xC3\xA9\n\"");
    EXPECT_EQ(texts[1].text(), "");
    EXPECT_EQ(file["numbers"].numbers(3), (std::vector<float>{-3, 70000, 0.25f}));
    EXPECT_FALSE(file["truth"].boolean());
    // A member that is null still counts as present.
    EXPECT_TRUE(file["nothing"].exists());
    // Three numbers are enough for a colour; the alpha is then 255.
    EXPECT_EQ(file["colour"].color(), (Color{1, 2, 3, 255}));
    EXPECT_TRUE(file["empty"].members().empty());
}

TEST_F(Fields, NameWhatIsWrong) {
    // The first four cases fail while loading, so their `use` is never reached: text after the
    // object, a list at the top, a byte that is not UTF-8, and a number too large for a double.
    // The others load and fail at the field, which the complaint names.
    const struct {
        std::string text;
        void (*use)(const Field&);
        std::string complaint;
    } CASES[] = {
        {R"({"a": 1} x)", [](const Field&) {}, "is not a JSON object"},
        {R"([{"a": 1}])", [](const Field&) {}, "is not a JSON object"},
        {"{\"a\": \"\xFF\"}", [](const Field&) {}, "is not a JSON object"},
        {R"({"a": 1e400})", [](const Field&) {}, "is not a JSON object"},
        {R"({"a": 1})", [](const Field& f) { f["b"].number(); }, "b is absent"},
        {R"({"a": "1"})", [](const Field& f) { f["a"].number(); }, "a is not a number"},
        {R"({"a": [1, 2, 3]})", [](const Field& f) { f["a"].vec2(); }, "a is not 2 numbers"},
        {R"({"a": [1, "2"]})", [](const Field& f) { f["a"].vec2(); }, "a is not a number"},
        {R"({"a": 300})", [](const Field& f) { f["a"].integerIn(0, 255); }, "a is out of range"},
        {R"({"a": 1})", [](const Field& f) { f["a"]["b"]; }, "a is not an object"},
        {R"({"a": {}})", [](const Field& f) { f["a"].items(); },
         "a is not a list of sensible length"},
        {R"({"a": "up"})",
         [](const Field& f) {
             // "up" is not among the names offered, so there is no value to return.
             f["a"].choice<int>({{"down", 1}});
         },
         "a is unknown"},
    };
    for (const auto& [text, use, complaint] : CASES)
        EXPECT_EQ(complaintAbout(text, use), complaint) << text;
}
