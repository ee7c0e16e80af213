/*
 * Checks how classes describe their saved fields, and what is built on that: listing them, copying
 * them, and reaching them by name with a type check. The sample types cover a nested struct, a
 * private field with annotations, and a class whose described base is not its first.
 */
#include "Platform/Core/Asset.h"
#include "Platform/Core/Errors.h"
#include "Platform/Editor/Inspector.h"

#include <gtest/gtest.h>

namespace Tessvane::Testing {
namespace {

struct Stats {
    std::int32_t Health = 10;
    // Left out of `Describe`, so a copy must not carry it.
    std::int32_t Scratch = 0;
    static void Describe(Fields<Stats>& fields) { fields.Saved("Health", &Stats::Health); }
};

class Unit : public Asset {
public:
    std::vector<Stats> Levels;
    std::optional<std::string> Motto;

    static void Describe(Fields<Unit, Asset>& fields) {
        fields.Saved("Levels", &Unit::Levels);
        fields.Saved("Motto", &Unit::Motto);
        // Described from inside the class, which is what gives access to the private member and
        // the private check.
        fields.Saved("_armour", &Unit::_armour, Range{0, 5}, FieldCheck(&Unit::IsArmoured));
    }

private:
    [[nodiscard]] bool IsArmoured() const { return _armour > 0; }
    float _armour = 0;
};

/// Comes first among the bases, so that a hero and its unit have different addresses.
struct Padding {
    virtual ~Padding() = default;
    double Unused = 0;
};

struct Hero : Padding, Unit {
    bool Leads = false;
    static void Describe(Fields<Hero, Unit>& fields) { fields.Saved("Leads", &Hero::Leads); }
};

// Inherits the `Describe` of `Unit`, which must not count as a description of its own.
struct Forgetful : Unit {};
static_assert(!Described<Forgetful>, "An inherited description would clone the class without its own fields.");

TEST(FieldsTest, InheritedFieldsComeFirstInDeclarationOrder) {
    std::string names;
    for (const FieldInfo& field : ClassOf<Hero>().SavedFields()) names += field.Name + ' ';
    EXPECT_EQ(names, "Levels Motto _armour Leads ");
}

TEST(FieldsTest, ACopyCarriesOnlyWhatIsSavedAtAnyDepth) {
    const Ref<Hero> original = Make<Hero>();
    original->Levels = {{.Health = 1, .Scratch = 9}, {.Health = 2, .Scratch = 9}};
    original->Leads = true;
    const Ref<Hero> copy = original->Class().Create().As<Hero>();
    // Filled beforehand, so that the copy has to clear it: an empty optional is a value to be
    // copied too.
    copy->Motto = "overwritten by none";

    CopySavedFields(*original, *copy);

    ASSERT_EQ(copy->Levels.size(), 2U);
    EXPECT_EQ(copy->Levels[1].Health, 2);
    // The original has 9 here; the copy's element keeps the default.
    EXPECT_EQ(copy->Levels[1].Scratch, 0);
    EXPECT_EQ(copy->Motto, std::nullopt);
    EXPECT_TRUE(copy->Leads);
}

TEST(FieldsTest, PrivateFieldsAndChecksAreReachedByName) {
    const Ref<Hero> hero = Make<Hero>();
    const Annotations& notes = hero->Class().Field("_armour").Notes;
    EXPECT_EQ(notes.Find<Range>()->Max, 5);
    EXPECT_EQ(notes.Find<HiddenField>(), nullptr);
    // The armour starts at 0 and the check asks for more than 0. Passing a hero also requires
    // finding its `Unit` part behind the padding.
    EXPECT_FALSE(notes.Find<FieldCheck>()->Passes(*hero));

    SavedValue<float>(*hero, "_armour") = 3;

    EXPECT_TRUE(notes.Find<FieldCheck>()->Passes(*hero));
}

TEST(FieldsTest, AWrongNameTypeOrOwnerIsATypedError) {
    const Ref<Unit> unit = Make<Unit>();
    // Names must match exactly: the field is `_armour`.
    EXPECT_THROW((void)SavedValue<float>(*unit, "Armour"), ArgumentError);
    // The field is a float, and asking for an integer is refused rather than converted.
    EXPECT_THROW((void)SavedValue<std::int32_t>(*unit, "_armour"), InvalidCastError);
    // `Leads` belongs to `Hero`, and this object is a plain `Unit`.
    EXPECT_THROW(ClassOf<Hero>().Field("Leads").In(*unit), InvalidCastError);
    EXPECT_THROW((void)ClassOf<Asset>().Create(), InvalidOperationError);
}

} // namespace
} // namespace Tessvane::Testing
