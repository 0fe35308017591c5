/*
 * Builds the binary record in the form the reader accepts. The header, library and record class
 * come first, then the member values in order. Lists are written there only as references; their
 * objects wait in a queue that is emptied after the record, and each list may queue its array in
 * turn. Ids are handed out when a value is first met, so a reference can be written before its
 * object.
 */
#include "game/startup/save/ProgressRecordWriter.h"

#include "game/startup/save/ProgressRecordFormat.h"

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <string_view>
#include <type_traits>
#include <vector>

namespace game {

namespace {

using namespace progress_format;

class Out {
public:
    void byte(std::uint8_t b) { bytes_.push_back(static_cast<char>(b)); }
    // Low byte first, so 300 becomes 2C 01 00 00. The shifts work on the unsigned value, which
    // keeps the bits of negative numbers.
    void int32(std::int32_t value) {
        const auto v = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i) byte(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFFu));
    }
    void text(std::string_view s) {
        auto n = static_cast<std::uint32_t>(s.size());
        // The body runs at least once, so an empty text still writes a length byte of 0. For 300
        // the low group 2C gets the high bit as 2 remains, giving AC 02.
        do {
            const auto low = static_cast<std::uint8_t>(n & 0x7Fu);
            n >>= 7;
            byte(n ? static_cast<std::uint8_t>(low | 0x80u) : low);
        } while (n);
        bytes_.append(s);
    }
    // Empties the buffer into the result, so it has to be the last call.
    std::string take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

// Holds the ids and strings of a single message, so each message needs a fresh Writer. Queued
// functions keep a pointer to it, so it must not move while they wait.
class Writer {
public:
    // Expects one value for each layout member, in the same order; the callers see to that.
    std::string write(const RecordLayout& layout, const std::vector<RecordMemberValue>& values) {
        out_.byte(kHeader);
        out_.int32(kRootId);
        out_.int32(-1);
        out_.int32(1);
        out_.int32(0);
        out_.byte(kBinaryLibrary);
        out_.int32(kLibraryId);
        out_.text(kLibrary);
        rootClass(layout);
        for (std::size_t i = 0; i < layout.members.size(); ++i) {
            const RecordMemberValue& v = values[i];
            switch (layout.members[i].kind) {
            case Member::Text: text(v.text); break;
            case Member::Bool: flag(v.flag); break;
            case Member::Int: out_.int32(v.number); break;
            case Member::TextList: listMember(v.texts); break;
            case Member::IntList: listMember(v.ints); break;
            }
        }
        // Objects referred to are written after the record, in order of reference;
        // a list's array joins the queue behind the lists.
        for (std::size_t i = 0; i < pending_.size(); ++i) {
            const std::function<void()> next = pending_[i]; // a copy: running it may grow the queue
            next();
        }
        out_.byte(kMessageEnd);
        return out_.take();
    }

private:
    static constexpr std::int32_t kRootId = 1;
    static constexpr std::int32_t kLibraryId = 2;

    // Names, type bytes and type details form three separate runs over the members, in the order
    // root() in the reader expects. Text members have no detail and write nothing in the last run.
    void rootClass(const RecordLayout& layout) {
        out_.byte(kClassWithMembersAndTypes);
        out_.int32(kRootId);
        out_.text(layout.className);
        out_.int32(static_cast<std::int32_t>(layout.members.size()));
        for (const MemberSpec& m : layout.members) out_.text(m.name);
        for (const MemberSpec& m : layout.members)
            out_.byte(m.kind == Member::Text ? kString : (m.kind == Member::Bool || m.kind == Member::Int) ? kPrimitive : kSystemClass);
        for (const MemberSpec& m : layout.members) {
            if (m.kind == Member::Bool) out_.byte(kBoolean);
            if (m.kind == Member::Int) out_.byte(kInt32);
            if (m.kind == Member::TextList) out_.text(kStringList);
            if (m.kind == Member::IntList) out_.text(kIntList);
        }
        out_.int32(kLibraryId);
    }

    void flag(bool on) { out_.byte(static_cast<std::uint8_t>(on ? 1 : 0)); }

    // Every string takes an id; a value met before is written as a
    // reference to its first copy, as the phone build's serializer does.
    void text(const ProgressRecord::Text& t) {
        if (!t) {
            out_.byte(kObjectNull);
            return;
        }
        // The number is used up even when the text turns out to be a repeat. Writing A, A, B from
        // id 3 gives A the id 3, writes the second A as a reference to 3, and gives B the id 5.
        const std::int32_t id = nextId_++;
        if (const auto seen = strings_.find(*t); seen != strings_.end()) {
            reference(seen->second);
            return;
        }
        strings_.emplace(*t, id);
        out_.byte(kObjectString);
        out_.int32(id);
        out_.text(*t);
    }

    // Picks the shortest form: one byte for a single null, two for runs up to 255, five beyond,
    // because the short count is one byte. Callers skip runs of 0, which the reader refuses.
    void nulls(std::size_t run) {
        if (run == 1) {
            out_.byte(kObjectNull);
        } else if (run < 256) {
            out_.byte(kObjectNullMultiple256);
            out_.byte(static_cast<std::uint8_t>(run));
        } else {
            out_.byte(kObjectNullMultiple);
            out_.int32(static_cast<std::int32_t>(run));
        }
    }

    // The array length of a list filled by adds: none for an empty list,
    // then 4, doubled as it fills.
    static std::int32_t capacityFor(std::size_t size) {
        if (size == 0) return 0;
        // Four items stay at 4, five give 8 and nine give 16.
        std::size_t capacity = 4;
        while (capacity < size) capacity *= 2;
        return static_cast<std::int32_t>(capacity);
    }

    void reference(std::int32_t id) {
        out_.byte(kMemberReference);
        out_.int32(id);
    }

    // The list object, first of its kind with its layout, later ones by the
    // layout's id; then a reference to its array. Empty lists of a kind share
    // one empty array, as lists that were never added to do.
    void list(bool strings, std::int32_t id, std::int32_t size, std::function<void(std::int32_t)> array) {
        // A reference to the field, so setting it below is remembered for the next list. 0 means
        // no list of this kind has been written yet, which works because ids here start at 3.
        std::int32_t& layout = strings ? stringLayout_ : intLayout_;
        if (layout) {
            out_.byte(kClassWithId);
            out_.int32(id);
            out_.int32(layout);
        } else {
            layout = id;
            out_.byte(kSystemClassWithMembersAndTypes);
            out_.int32(id);
            out_.text(strings ? kStringList : kIntList);
            out_.int32(3);
            out_.text("_items");
            out_.text("_size");
            out_.text("_version");
            out_.byte(strings ? kStringArray : kPrimitiveArray);
            out_.byte(kPrimitive);
            out_.byte(kPrimitive);
            // Only a primitive array has an element type to add; the next two bytes are for the
            // size and version.
            if (!strings) out_.byte(kInt32);
            out_.byte(kInt32);
            out_.byte(kInt32);
        }
        std::int32_t& sharedEmpty = strings ? emptyStrings_ : emptyInts_;
        std::int32_t arrayId = 0;
        // The second empty list of a kind refers to the first one's array and queues nothing, so
        // that array is written once.
        if (size == 0 && sharedEmpty) {
            arrayId = sharedEmpty;
        } else {
            arrayId = nextId_++;
            if (size == 0) sharedEmpty = arrayId;
            // Queued rather than written, because this list's own record still lacks its last
            // three values.
            pending_.push_back([arrayId, array = std::move(array)] { array(arrayId); });
        }
        reference(arrayId);
        out_.int32(size);
        out_.int32(size); // one change per add
    }

    // A list member: a reference now, the list and its array after the record.
    template <class T> void listMember(const std::optional<std::vector<T>>& items) {
        if (!items) {
            out_.byte(kObjectNull);
            return;
        }
        constexpr bool strings = std::is_same_v<T, ProgressRecord::Text>;
        // The id is taken now so that the member can refer to a list that is written later.
        const std::int32_t id = nextId_++;
        reference(id);
        // The queued functions carry this copy, so they do not depend on the caller's list.
        const std::vector<T> values = *items;
        pending_.push_back([this, id, values] {
            list(strings, id, static_cast<std::int32_t>(values.size()), [this, values](std::int32_t arrayId) {
                const std::int32_t capacity = capacityFor(values.size());
                out_.byte(strings ? kArraySingleString : kArraySinglePrimitive);
                out_.int32(arrayId);
                out_.int32(capacity);
                if constexpr (strings) {
                    std::size_t run = 0;
                    for (const ProgressRecord::Text& v : values) {
                        if (!v) {
                            ++run;
                            continue;
                        }
                        // Takes the run and sets it back to 0 in one step, before the text that
                        // ends it.
                        if (run) nulls(std::exchange(run, 0));
                        text(v);
                    }
                    // Unused slots join any nulls at the end of the list. A text and a null with
                    // capacity 4 give 1 + 2, written as one run of 3.
                    run += static_cast<std::size_t>(capacity) - values.size();
                    if (run) nulls(run);
                } else {
                    out_.byte(kInt32);
                    for (std::int32_t v : values) out_.int32(v);
                    // Number arrays have no null form, so the unused slots are filled with zeros.
                    for (std::size_t i = values.size(); i < static_cast<std::size_t>(capacity); ++i) out_.int32(0);
                }
            });
        });
    }

    Out out_;
    // 1 and 2 belong to the root and the library.
    std::int32_t nextId_ = 3;
    std::int32_t stringLayout_ = 0;
    std::int32_t intLayout_ = 0;
    std::int32_t emptyStrings_ = 0;
    std::int32_t emptyInts_ = 0;
    std::map<std::string, std::int32_t> strings_;
    std::vector<std::function<void()>> pending_;
};

} // namespace

// A wrong number of values gives an empty string instead of a record, as write() indexes both
// lists together.
std::string ProgressRecordWriter::writeValues(const RecordLayout& layout, const std::vector<RecordMemberValue>& values) {
    if (values.size() != layout.members.size()) return {};
    return Writer().write(layout, values);
}

// Sizes the values by kMembers and fills them by its order, the mirror of the reader's read(); the
// two lists of indexes have to change together.
std::string ProgressRecordWriter::write(const ProgressRecord& r) {
    std::vector<RecordMemberValue> v(kMembers.size());
    v[0].text = r.deviceId;
    v[1].text = r.timeOfSave;
    v[2].text = r.currentLevel;
    v[3].flag = r.tutorialCompleted;
    v[4].texts = r.levelsName;
    v[5].texts = r.levelsState;
    v[6].number = r.levelNumber;
    v[7].flag = r.soundOn;
    v[8].flag = r.musicOn;
    v[9].flag = r.vibrationOn;
    v[10].flag = r.storyDisabled;
    v[11].text = r.currentLanguage;
    v[12].text = r.inventoryJson;
    v[13].flag = r.removedAds;
    v[14].flag = r.battlePassBought;
    v[15].ints = r.battlePassVipCollected;
    v[16].ints = r.battlePassFreeCollected;
    v[17].ints = r.battlePassDoubleFreeCollected;
    v[18].text = r.storyCollectedAssetsJson;
    return Writer().write(kProgressLayout, v);
}

} // namespace game
