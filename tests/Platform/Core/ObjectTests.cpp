/*
 * Checks how assets live and end: destruction marks an object as dead but leaves its contents
 * readable, the last strong reference frees it, and an empty reference raises an error. Note
 * carries a field to look at afterwards, and its subclass Memo serves the casts.
 */
#include "Platform/Core/Asset.h"
#include "Platform/Core/Destruction.h"
#include "Platform/Core/Errors.h"

#include <gmock/gmock.h>

#include <memory>
#include <unordered_set>

namespace Tessvane::Testing {
namespace {

struct Note : Asset {
    // A weak pointer to this token shows when the note's memory is really released, which the
    // destroyed state alone would not tell.
    std::shared_ptr<int> Token = std::make_shared<int>(7);
    static void Describe(Fields<Note, Asset>& /*fields*/) {}
};

struct Memo : Note {
    static void Describe(Fields<Memo, Note>& /*fields*/) {}
};

TEST(ObjectTest, ADestroyedObjectKeepsItsIdentityNameAndFields) {
    const Ref<Note> note = Make<Note>();
    note->SetName("note");
    const std::unordered_set<Ref<Note>> set{note};
    EXPECT_TRUE(IsAlive(note));

    DestroyImmediate(note);
    // A second destruction of the same object is accepted without an error.
    DestroyImmediate(note);

    EXPECT_FALSE(IsAlive(note));
    EXPECT_FALSE(IsNull(note));
    EXPECT_TRUE(set.contains(note));
    EXPECT_EQ(note->Name(), "note");
    EXPECT_EQ(*note->Token, 7);
    EXPECT_NE(note->InstanceId(), Make<Note>()->InstanceId());
}

TEST(ObjectTest, AnEmptyReferenceIsAnErrorThatNamesItsType) {
    const Ref<Note> none;
    EXPECT_TRUE(IsNull(none));
    EXPECT_FALSE(IsAlive(none));
    EXPECT_THAT([&] { (void)none->Name(); }, testing::ThrowsMessage<NullReferenceError>(testing::HasSubstr("Note")));
    EXPECT_THROW(DestroyImmediate(none), NullReferenceError);
}

TEST(ObjectTest, AnAssetIsFreedWithItsLastReferenceWhateverWeakOnesRemain) {
    Ref<Note> note = Make<Memo>();
    const std::weak_ptr<int> token = note->Token;
    const WeakRef<Note> weak = note;
    Ref<Object> other = note;

    note = nullptr;
    EXPECT_EQ(weak.Lock(), other);
    // The reference that weak.Lock() returned above was a temporary, so this drops the last strong
    // one.
    other = nullptr;

    EXPECT_TRUE(token.expired());
    EXPECT_TRUE(IsNull(weak.Lock()));
}

TEST(ObjectTest, ADowncastFollowsTheObjectsOwnClass) {
    const Ref<Object> memo = Make<Memo>();
    EXPECT_EQ(memo.As<Note>(), memo);
    EXPECT_TRUE(IsNull(Make<Note>().As<Memo>()));
    EXPECT_TRUE(memo->Class().IsA(ClassOf<Note>()));
    EXPECT_FALSE(ClassOf<Note>().IsA(memo->Class()));
}

TEST(ObjectTest, AnObjectOnTheStackCannotBeReferredTo) {
    Note note;
    EXPECT_THROW(Ref<Note>{&note}, InvalidOperationError);
}

} // namespace
} // namespace Tessvane::Testing
