#pragma once

#include "Platform/Editor/DropDownList.h"
#include "Tutorial/Helper/TutorialCondition.h"
#include "Tutorial/Nodes/TutorialNodeBase.h"

#include <string>
#include <vector>

namespace Tessvane::Tutorial {

/// A branch point: the runner leaves it through `Exit` or through `FailExit`, by what its conditions say.
///
///     node->Conditions.emplace_back(ECondtionType::PlayerLevel).PlayerLevel = 5;
///     node->GetFailExitPort()->Connect(fallback->GetEnterPort());
class TutorialConditionNode : public TutorialNodeBase {
public:
    std::vector<TutorialCondition> Conditions;
    EConditionOpType OpType = EConditionOpType::And;
    bool WaitUntilSuccess = false;
    FailPort FailExit;

    TutorialConditionNode();

    [[nodiscard]] std::string GetTitleName() const override { return "条件"; }
    [[nodiscard]] Ref<Port> GetFailExitPort() const { return FindOutput("FailExit"); }

    static void Describe(Fields<TutorialConditionNode, TutorialNodeBase>& fields);

private:
    void WaitUntilSuccessChanged();

    DropDownList<TutorialCondition> _conditionValues;
};

} // namespace Tessvane::Tutorial
