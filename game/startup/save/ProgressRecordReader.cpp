/*
 * Reads the binary record in two passes. Parser first walks the records up to the end mark,
 * checking the layout and storing strings, lists and arrays by object id; then values() follows
 * the references from the root record and builds the member values. References can point forward,
 * which is why none is followed in the first pass. Cursor does the bounds checks, and a refusal at
 * any depth is thrown as Bad and becomes an error text in readValues. Stored texts are views, so
 * the input bytes must stay alive until parsing ends.
 */
#include "game/startup/save/ProgressRecordReader.h"

#include "engine/util/Utf.h"
#include "game/startup/save/ProgressRecordFormat.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <unordered_set>
#include <vector>

namespace game {

namespace {

using namespace progress_format;

// Thrown by Cursor and Parser and caught in readValues, so the parsing code needs no error
// returns.
struct Bad {
    std::string why;
};

// A forward reader over bytes it does not own. Reads check the room left before they move at_, so
// at_ stays at or below the size.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : bytes_(bytes) {}

    bool atEnd() const { return at_ == bytes_.size(); }
    std::size_t remaining() const { return bytes_.size() - at_; }
    std::size_t offset() const { return at_; }

    std::uint8_t byte() {
        need(1);
        return static_cast<std::uint8_t>(bytes_[at_++]);
    }
    // Low byte first: 2C 01 00 00 gives 300. The value is put together unsigned because the top
    // byte reaches the sign bit; FF FF FF FF then converts to -1.
    std::int32_t int32() {
        need(4);
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= std::uint32_t{static_cast<std::uint8_t>(bytes_[at_ + static_cast<std::size_t>(i)])} << (8 * i);
        at_ += 4;
        return static_cast<std::int32_t>(v);
    }
    // A length in 7-bit groups, then that many bytes of UTF-8: a view of the data.
    std::string_view text() {
        // AC 02 reads as 0x2C plus 2 shifted by 7, which is 44 + 256 = 300. A byte without the
        // high bit ends the length.
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Five groups use shifts 0 to 28; a sixth would shift a 32-bit value by 35, which is
            // undefined.
            if (shift > 28) throw Bad{"a text length runs past five bytes"};
            const std::uint8_t b = byte();
            length |= std::uint32_t{b & 0x7Fu} << shift;
            if (!(b & 0x80u)) break;
        }
        if (length > ProgressRecordReader::kMaxText) throw Bad{"a text of " + std::to_string(length) + " bytes is too long"};
        const std::string_view out = bytes(length);
        if (!engine::isValidUtf8(out)) throw Bad{"a text is not UTF-8"};
        return out;
    }
    // The next n bytes, as they are.
    std::string_view bytes(std::size_t n) {
        need(n);
        const std::string_view out = bytes_.substr(at_, n);
        at_ += n;
        return out;
    }
    void expectText(std::string_view wanted, const char* what) {
        if (text() != wanted) throw Bad{std::string("unexpected ") + what};
    }
    void expectByte(std::uint8_t wanted, const char* what) {
        if (byte() != wanted) throw Bad{std::string("unexpected ") + what};
    }

private:
    // Compares by subtraction because at_ + n could wrap for a huge n, while at_ is never beyond
    // the size.
    void need(std::size_t n) const {
        if (bytes_.size() - at_ < n) throw Bad{"the data ends inside a record"};
    }
    std::string_view bytes_;
    std::size_t at_ = 0;
};

enum class Kind { String, StringList, IntList, StringArray, IntArray };

// A member or element that names an object; inline strings are objects too.
struct Ref {
    // A default Ref is the null one; id has a meaning only when null is false.
    bool null = true;
    std::int32_t id = 0;
};

// An element of a string array that is not null.
struct Element {
    // The position in the array with nulls counted, so a gap between two indexes stands for null
    // elements.
    std::uint32_t index = 0;
    std::int32_t id = 0;
};

// Small, as there may be kMaxItems of them. Texts and numbers are views of
// the data; a string array's elements that are not null are in the parser's
// one list of them, so a run of nulls costs no memory.
struct Object {
    std::string_view text;    // String; IntArray: its numbers' bytes
    Ref items;                // the lists' array
    std::int32_t size = 0;    // the lists' count
    std::uint32_t length = 0; // the arrays' elements, nulls included
    std::uint32_t first = 0;  // StringArray: where its elements start in the parser's list
    std::uint32_t count = 0;  // StringArray: how many there are
    Kind kind = Kind::String;
    bool built = false;       // String: its text is in the values
};

Object stringObject(std::string_view text) {
    Object o;
    o.text = text;
    return o;
}

// Good for one parse() call, since ids, counters and stored objects pile up in its fields.
class Parser {
public:
    Parser(std::string_view bytes, const RecordLayout& layout) : in_(bytes), layout_(layout) {}

    // Top-level records are taken in the order they come. Only after the end mark is it known
    // whether the root was there and whether the references have targets, so those checks wait
    // until then.
    std::vector<RecordMemberValue> parse() {
        header();
        while (true) {
            const std::uint8_t kind = in_.byte();
            if (kind == kMessageEnd) break;
            record(kind);
        }
        if (!in_.atEnd()) throw Bad{"bytes follow the end of the message"};
        if (!rootSeen_) throw Bad{"no progress record in the data"};
        return values();
    }

private:
    void header() {
        in_.expectByte(kHeader, "start: no serialization header");
        // Kept for values(), which compares it with the id of the record class once that has been
        // read.
        rootId_ = in_.int32();
        if (in_.int32() != -1) throw Bad{"a message with headers is not a progress record"};
        if (in_.int32() != 1 || in_.int32() != 0) throw Bad{"unsupported format version"};
    }

    // Each case reads its record to the end, which leaves the cursor on the next kind byte. Nulls
    // and references are accepted only inside a record, so at this level they fall to the default.
    void record(std::uint8_t kind) {
        switch (kind) {
        case kBinaryLibrary: library(); return;
        case kClassWithMembersAndTypes: root(); return;
        case kSystemClassWithMembersAndTypes: listClass(); return;
        case kClassWithId: listWithId(); return;
        case kArraySingleString: stringArray(); return;
        case kArraySinglePrimitive: intArray(); return;
        case kObjectString: {
            const std::int32_t id = newId();
            add(id, stringObject(in_.text()));
            return;
        }
        // The kind byte has already been consumed, hence the minus one to report where it stands.
        default: throw Bad{"record kind " + std::to_string(kind) + " at byte " + std::to_string(in_.offset() - 1) + " is not part of a progress record"};
        }
    }

    // Reads and checks an id but does not store it; the caller does that through add() once the
    // object is complete. rootObjectId_ is 0 until the root is read, and an id of 0 is refused
    // before the comparison, so the early state matches nothing.
    std::int32_t newId() {
        const std::int32_t id = in_.int32();
        if (id <= 0) throw Bad{"object id " + std::to_string(id) + " out of range"};
        if (objects_.count(id) || id == rootObjectId_) throw Bad{"object id " + std::to_string(id) + " used twice"};
        // Counts inline strings and string array elements with their own id as well as top-level
        // objects. With kMaxItems at 4096, the 4097th is refused.
        if (++objectCount_ > ProgressRecordReader::kMaxItems) throw Bad{"too many objects"};
        return id;
    }
    void add(std::int32_t id, Object object) { objects_.emplace(id, std::move(object)); }

    // Has to come before the record class, because root() compares its library id with the one
    // kept here.
    void library() {
        if (libraryId_) throw Bad{"a second library"};
        const std::int32_t id = in_.int32();
        in_.expectText(kLibrary, "library");
        libraryId_ = id;
    }

    // A member value that names an object: an inline string (when allowed),
    // a reference or null.
    Ref reference(bool inlineString) {
        // The id of a reference is returned without a lookup, since its object may follow later;
        // object() checks it when the values are built. An inline string is stored under its own
        // id, so later references can find it.
        const std::uint8_t tag = in_.byte();
        if (tag == kObjectNull) return {};
        if (tag == kMemberReference) return {false, in_.int32()};
        if (tag == kObjectString && inlineString) {
            const std::int32_t id = newId();
            add(id, stringObject(in_.text()));
            return {false, id};
        }
        throw Bad{"unexpected value kind " + std::to_string(tag)};
    }

    void root() {
        if (rootSeen_) throw Bad{"a second record class"};
        // Set before the member values are read, so that an inline string among them cannot take
        // the same id.
        rootObjectId_ = in_.int32();
        if (rootObjectId_ <= 0 || objects_.count(rootObjectId_)) throw Bad{"bad record object id"};
        in_.expectText(layout_.className, "class: not a progress record");
        if (in_.int32() != static_cast<std::int32_t>(layout_.members.size())) throw Bad{"the record's member count differs"};
        for (const MemberSpec& m : layout_.members) in_.expectText(m.name, "member name");
        // The type bytes of all members come first, and the details of those types follow in a
        // second run over the members. That is why there are two loops.
        for (const MemberSpec& m : layout_.members) {
            const std::uint8_t type = in_.byte();
            const bool ok = (m.kind == Member::Text && type == kString) ||
                            ((m.kind == Member::Bool || m.kind == Member::Int) && type == kPrimitive) ||
                            ((m.kind == Member::TextList || m.kind == Member::IntList) && type == kSystemClass);
            if (!ok) throw Bad{"member " + std::string(m.name) + " has another type"};
        }
        for (const MemberSpec& m : layout_.members) {
            switch (m.kind) {
            case Member::Bool: in_.expectByte(kBoolean, "member type"); break;
            case Member::Int: in_.expectByte(kInt32, "member type"); break;
            case Member::TextList: in_.expectText(kStringList, "list type"); break;
            case Member::IntList: in_.expectText(kIntList, "list type"); break;
            // A string type carries no detail, so nothing is read for it.
            case Member::Text: break;
            }
        }
        // Without a library the test stops before reading an id, and both cases end in the same
        // refusal.
        if (!libraryId_ || in_.int32() != *libraryId_) throw Bad{"the record's library is unknown"};
        rootSeen_ = true;
        // The values follow in member order with no names between them, so one misread would shift
        // all later ones. Only text members may hold their string inline; a list member must be a
        // reference or null.
        for (const MemberSpec& m : layout_.members) {
            RootValue v;
            switch (m.kind) {
            case Member::Bool: v.flag = boolean(); break;
            case Member::Int: v.number = in_.int32(); break;
            case Member::Text: v.ref = reference(true); break;
            case Member::TextList:
            case Member::IntList: v.ref = reference(false); break;
            }
            rootValues_.push_back(v);
        }
    }

    bool boolean() {
        const std::uint8_t b = in_.byte();
        if (b > 1) throw Bad{"a flag that is neither 0 nor 1"};
        return b == 1;
    }

    // The first list of a kind carries its class layout along with its values. The object's id
    // also names that layout, which later lists of the kind refer to through listWithId().
    void listClass() {
        const std::int32_t id = newId();
        const std::string_view name = in_.text();
        Kind kind;
        if (name == kStringList) kind = Kind::StringList;
        else if (name == kIntList) kind = Kind::IntList;
        else throw Bad{"system class " + std::string(name) + " is not part of a progress record"};
        if (in_.int32() != 3) throw Bad{"a list with another member count"};
        in_.expectText("_items", "list member");
        in_.expectText("_size", "list member");
        in_.expectText("_version", "list member");
        in_.expectByte(kind == Kind::StringList ? kStringArray : kPrimitiveArray, "list items type");
        in_.expectByte(kPrimitive, "list size type");
        in_.expectByte(kPrimitive, "list version type");
        // The items of an int list are a primitive array, whose element type is one more byte; a
        // string array has no such detail.
        if (kind == Kind::IntList) in_.expectByte(kInt32, "list items type");
        in_.expectByte(kInt32, "list size type");
        in_.expectByte(kInt32, "list version type");
        listLayouts_[id] = kind;
        listValues(id, kind);
    }

    void listWithId() {
        const std::int32_t id = newId();
        // The layout must have been read earlier in the data. The root's id is not among the list
        // layouts, so a second object of the record class is refused here.
        const auto layout = listLayouts_.find(in_.int32());
        if (layout == listLayouts_.end()) throw Bad{"an object refers to a class layout that is not a list"};
        listValues(id, layout->second);
    }

    // The size is stored unchecked because the array it counts may not have been read yet;
    // listArray() compares the two later. The version is read only to move past it.
    void listValues(std::int32_t id, Kind kind) {
        Object list;
        list.kind = kind;
        list.items = reference(false);
        list.size = in_.int32();
        in_.int32(); // version
        add(id, std::move(list));
    }

    // Both arrays use this limit, which also keeps the later byte count of length times 4 small
    // enough not to overflow.
    std::int32_t arrayLength() {
        const std::int32_t n = in_.int32();
        if (n < 0 || static_cast<std::size_t>(n) > ProgressRecordReader::kMaxItems) throw Bad{"array length " + std::to_string(n) + " out of range"};
        return n;
    }

    // Walks the array by filled, the index of the next element, and keeps entries only for strings
    // and references. For a length of 4, one string and a run of 3 nulls take filled from 1 to 4
    // and leave one Element with index 0.
    void stringArray() {
        const std::int32_t id = newId();
        const auto length = static_cast<std::uint32_t>(arrayLength());
        Object array;
        array.kind = Kind::StringArray;
        array.length = length;
        // The array's entries lie side by side from here on, because reading an inline string adds
        // nothing to elements_.
        array.first = static_cast<std::uint32_t>(elements_.size());
        std::uint32_t filled = 0;
        while (filled < length) {
            const std::uint8_t tag = in_.byte();
            std::uint32_t nulls = 0;
            if (tag == kObjectNullMultiple256) nulls = in_.byte();
            else if (tag == kObjectNullMultiple) nulls = static_cast<std::uint32_t>(std::max(in_.int32(), 0));
            else if (tag == kObjectNull) nulls = 1;
            else if (tag == kObjectString) {
                const std::int32_t sid = newId();
                add(sid, stringObject(in_.text()));
                elements_.push_back({filled++, sid});
                continue;
            } else if (tag == kMemberReference) {
                elements_.push_back({filled++, in_.int32()});
                continue;
            } else throw Bad{"unexpected element kind " + std::to_string(tag)};
            // A negative count was raised to 0 above and is refused here too. A run of 0 would
            // make no progress, and filled is below length inside the loop, so the subtraction
            // cannot wrap.
            if (nulls == 0 || nulls > length - filled) throw Bad{"a run of nulls past the array's end"};
            filled += nulls;
        }
        array.count = static_cast<std::uint32_t>(elements_.size()) - array.first;
        add(id, array);
    }

    // Keeps the numbers as raw bytes, four for each, and leaves decoding to intList(), so nothing
    // is allocated for an array that no member uses.
    void intArray() {
        const std::int32_t id = newId();
        const std::int32_t length = arrayLength();
        in_.expectByte(kInt32, "array element type");
        if (static_cast<std::size_t>(length) * 4 > in_.remaining())
            throw Bad{"an array of " + std::to_string(length) + " numbers runs past the end of the data"};
        Object array;
        array.kind = Kind::IntArray;
        array.length = static_cast<std::uint32_t>(length);
        array.text = in_.bytes(static_cast<std::size_t>(length) * 4);
        add(id, array);
    }

    // The one place where a reference meets its object. It runs after the whole message has been
    // read, so a missing id is truly dangling. The result can be changed because text() marks
    // strings as built.
    Object& object(std::int32_t id, Kind kind) {
        const auto it = objects_.find(id);
        if (it == objects_.end()) throw Bad{"reference to missing object " + std::to_string(id)};
        if (it->second.kind != kind) throw Bad{"object " + std::to_string(id) + " is not of the kind referred to"};
        return it->second;
    }

    // Repeats are counted by value, as they are built: bytes of texts equal
    // to one built before may come to kRepeatGrowth times the bytes of the
    // distinct ones, and kMaxText more. By value, so that the writer's form,
    // which turns equal texts into references to one, reads the same way.
    ProgressRecord::Text text(const Ref& r) {
        if (r.null) return std::nullopt;
        Object& o = object(r.id, Kind::String);
        // A second use of the same object is known from built alone; another object with equal
        // bytes is found by the set, where insert reports that nothing was added.
        const bool repeat = o.built || !distinctTexts_.insert(o.text).second;
        o.built = true;
        (repeat ? repeatBytes_ : distinctBytes_) += o.text.size();
        // With 100 distinct bytes so far, repeats may reach 3 * 100 + 65536 = 65836 bytes. The
        // check comes before the copy is made.
        if (repeatBytes_ > ProgressRecordReader::kRepeatGrowth * distinctBytes_ + ProgressRecordReader::kMaxText)
            throw Bad{"the record's texts repeat " + std::to_string(repeatBytes_) + " bytes of " +
                      std::to_string(distinctBytes_) + " distinct ones"};
        return std::string(o.text);
    }

    // The list's first `size` items of its array.
    const Object* listArray(const Ref& r, Kind listKind, Kind arrayKind, std::size_t& count) {
        // A null list returns no array and becomes an absent value, while a size of 0 returns the
        // array with count 0 and becomes an empty list.
        if (r.null) return nullptr;
        const Object& list = object(r.id, listKind);
        if (list.items.null) throw Bad{"a list without its array"};
        const Object& array = object(list.items.id, arrayKind);
        const std::size_t capacity = array.length;
        // The array may be longer than the list: a size of 3 over a length of 4 is accepted, and
        // the last slot is ignored.
        if (list.size < 0 || static_cast<std::size_t>(list.size) > capacity) throw Bad{"a list counts more items than its array holds"};
        count = static_cast<std::size_t>(list.size);
        return &array;
    }

    ProgressRecord::TextList textList(const Ref& r) {
        std::size_t count = 0;
        const Object* array = listArray(r, Kind::StringList, Kind::StringArray, count);
        if (!array) return std::nullopt;
        // Slots start out absent, so null elements need no work.
        std::vector<ProgressRecord::Text> out(count); // count is within the array read
        for (std::uint32_t i = array->first; i < array->first + array->count; ++i) {
            const Element e = elements_[i];
            // Indexes rise within an array, so the first one past the count ends the loop. With a
            // size of 2 and entries at 0 and 3, slot 0 is filled, slot 1 stays null and the entry
            // at 3 is skipped.
            if (e.index >= count) break;
            out[e.index] = text({false, e.id});
        }
        return out;
    }

    ProgressRecord::IntList intList(const Ref& r) {
        std::size_t count = 0;
        const Object* array = listArray(r, Kind::IntList, Kind::IntArray, count);
        if (!array) return std::nullopt;
        std::vector<std::int32_t> out(count);
        // A second cursor over the array's own bytes; count is at most the array's length, so
        // these reads stay inside it.
        Cursor numbers(array->text);
        for (std::int32_t& n : out) n = numbers.int32();
        return out;
    }

    // Runs only after root() has finished, so rootValues_ has one entry for each layout member and
    // the same index fits both.
    std::vector<RecordMemberValue> values() {
        if (rootObjectId_ != rootId_) throw Bad{"the header names another root object"};
        std::vector<RecordMemberValue> out(layout_.members.size());
        for (std::size_t i = 0; i < out.size(); ++i) {
            const RootValue& v = rootValues_[i];
            switch (layout_.members[i].kind) {
            case Member::Text: out[i].text = text(v.ref); break;
            case Member::Bool: out[i].flag = v.flag; break;
            case Member::Int: out[i].number = v.number; break;
            case Member::TextList: out[i].texts = textList(v.ref); break;
            case Member::IntList: out[i].ints = intList(v.ref); break;
            }
        }
        return out;
    }

    // What the root record holds for one member before references are followed; the member's kind
    // tells which field was set.
    struct RootValue {
        Ref ref;
        bool flag = false;
        std::int32_t number = 0;
    };

    Cursor in_;
    RecordLayout layout_;
    // The first id comes from the header and the second from the record class; they must be equal
    // in the end.
    std::int32_t rootId_ = 0;
    std::int32_t rootObjectId_ = 0;
    bool rootSeen_ = false;
    std::optional<std::int32_t> libraryId_;
    std::vector<RootValue> rootValues_;
    std::map<std::int32_t, Object> objects_;
    std::map<std::int32_t, Kind> listLayouts_;
    std::vector<Element> elements_; // the string arrays' elements that are not null
    std::size_t objectCount_ = 0;
    // Views of the input, compared by content, so equal strings under different ids count as one.
    std::unordered_set<std::string_view> distinctTexts_;
    std::size_t distinctBytes_ = 0;
    std::size_t repeatBytes_ = 0;
};

} // namespace

// The size limit comes before any parsing. The returned texts are copies, so the result does not
// depend on the input bytes afterwards.
ProgressRecordReader::ValuesResult ProgressRecordReader::readValues(std::string_view bytes, const RecordLayout& layout) {
    if (bytes.size() > kMaxBytes) return {std::nullopt, "the data is larger than " + std::to_string(kMaxBytes) + " bytes"};
    try {
        return {Parser(bytes, layout).parse(), {}};
    } catch (const Bad& bad) {
        return {std::nullopt, bad.why};
    }
}

// The indexes follow the order of kMembers. A member added or moved there must be moved here and
// in the writer as well, or values land in the wrong fields.
ProgressRecordReader::Result ProgressRecordReader::read(std::string_view bytes) {
    ValuesResult read = readValues(bytes, kProgressLayout);
    if (!read.values) return {std::nullopt, std::move(read.error)};
    std::vector<RecordMemberValue>& v = *read.values;
    ProgressRecord r;
    r.deviceId = std::move(v[0].text);
    r.timeOfSave = std::move(v[1].text);
    r.currentLevel = std::move(v[2].text);
    r.tutorialCompleted = v[3].flag;
    r.levelsName = std::move(v[4].texts);
    r.levelsState = std::move(v[5].texts);
    r.levelNumber = v[6].number;
    r.soundOn = v[7].flag;
    r.musicOn = v[8].flag;
    r.vibrationOn = v[9].flag;
    r.storyDisabled = v[10].flag;
    r.currentLanguage = std::move(v[11].text);
    r.inventoryJson = std::move(v[12].text);
    r.removedAds = v[13].flag;
    r.battlePassBought = v[14].flag;
    r.battlePassVipCollected = std::move(v[15].ints);
    r.battlePassFreeCollected = std::move(v[16].ints);
    r.battlePassDoubleFreeCollected = std::move(v[17].ints);
    r.storyCollectedAssetsJson = std::move(v[18].text);
    return {std::move(r), {}};
}

ProgressRecordReader::Result ProgressRecordReader::readFile(const std::filesystem::path& file) {
    std::error_code ec;
    // The size is checked before the buffer is allocated, so an oversized file costs no memory.
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return {std::nullopt, "cannot read " + file.string() + ": " + ec.message()};
    if (size > kMaxBytes) return {std::nullopt, file.string() + " is larger than " + std::to_string(kMaxBytes) + " bytes"};
    std::ifstream in(file, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file that became shorter since its size was taken fails here, as the stream cannot deliver
    // all the bytes asked for. An empty file passes and is refused by the parser.
    if (!in) return {std::nullopt, "cannot read " + file.string()};
    Result result = read(bytes);
    if (!result.record) result.error = file.string() + ": " + result.error;
    return result;
}

} // namespace game
