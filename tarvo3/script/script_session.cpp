/*
 * Runs a plug-in's menu item against a script and turns the result into one outcome.
 * RunScriptSession queues one action per step before it starts the item, because RunItem returns
 * only when the item is done. Since the queue matches script.steps one to one, the user's action
 * indices serve as step indices in the messages.
 */
#include "tarvo3/script/script_session.h"

#include "framework/dialog.h"
#include "tarvo3/plugin_set.h"
#include "tarvo3/script/expectation.h"
#include "tarvo3/script/host_script_user.h"

namespace {

// The check of an expectation, run as a checkpoint with the active dialog.
std::function<void(CDialog&)> CheckOf(const HostScriptStep& step, HostScriptUser& user) {
    // Both are held by reference, so step must be the element of the script and user must outlive
    // the run. PendingMessage is read when the check runs, not when it is created.
    return [&user, &step](CDialog& active) {
        const std::string unmet = UnmetExpectation(step, {user.PendingMessage(), &active});
        if (!unmet.empty()) user.FailCheck(unmet);
    };
}

std::string Where(const HostScript& script, const HostScriptStep& step) {
    return ScriptPlace(script, step);
}

std::string FailureMessage(const HostScript& script, const HostScriptUser& user) {
    const std::size_t index = user.FailedAction();
    std::string error = user.Error();
    if (index >= script.steps.size()) {
        // Ran dry: "script ran dry: action 7 needed while dialog … is open".
        const auto needed = error.find("needed ");
        // The 7 is the length of "needed ", so the example above leaves "while dialog … is open"
        // to follow the new wording.
        const std::string rest = needed == std::string::npos ? error : error.substr(needed + 7);
        if (script.steps.empty())
            return script.name + ": the script has no actions, but one is needed " + rest;
        return Where(script, script.steps.back()) +
               "the script ran dry after this line, its last: an action is needed " + rest;
    }
    const HostScriptStep& step = script.steps[index];
    // The scripted user names the action by its index; the line says it better.
    const std::string prefix =
        "action " + std::to_string(index) + " (" + step.action.Describe() + ") ";
    // Removed only when it stands at the very start; an error worded otherwise is kept whole.
    if (error.rfind(prefix, 0) == 0) error.erase(0, prefix.size());
    return Where(script, step) + error;
}

}  // namespace

SessionOutcome RunScriptSession(const HostScript& script, const Plugin& plugin, int item) {
    if (!plugin.IsItemAvailable(item))
        return {false, script.name + ": the plug-in " + plugin.Name() + " says its item " +
                           std::to_string(item) + " is not available"};

    HostScriptUser user;
    for (const HostScriptStep& step : script.steps) {
        ScriptAction action = step.action;
        if (step.expect != HostScriptStep::Expect::Nothing) action.check = CheckOf(step, user);
        user.Add(std::move(action));
    }
    plugin.RunItem(item);

    // Failure is looked at first, as a failed session may also have actions left and its own
    // reason says more.
    if (user.Failed()) return {false, FailureMessage(script, user)};
    if (user.ActionsLeft() > 0)
        return {false, Where(script, script.steps[user.ActionsUsed()]) +
                           "the session ended before this action: the plug-in's dialogs are "
                           "closed"};
    return {true, {}};
}
