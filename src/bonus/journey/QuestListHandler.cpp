/*
 * Works in three steps: a tap requests the quest list, the answer is kept and a choice dialog
 * opened, and the chosen command is then matched against the kept list. The list has to be stored
 * before the dialog opens, because the dialog's answer brings back a command and no quest id.
 */
#include "bonus/journey/QuestListHandler.h"

#include "bonus/goals/DailyQuestHandler.h"
#include "bonus/goals/QuestRequet.h"
#include "bonus/journey/JourneyHandler.h"
#include "engine/Texts.h"
#include "messages/AlertDialog.h"
#include "messages/ServerCall.h"

namespace hv {

HV_COMPONENT(QuestListHandler);

void QuestListHandler::Describe(Class<QuestListHandler>& c) {
    c.Field("mDailyQuestHandler", &QuestListHandler::mDailyQuestHandler);
    c.Field("mJourneyHandler", &QuestListHandler::mJourneyHandler);
    c.Method("OnClickQuest", &QuestListHandler::OnClickQuest);
}

void QuestListHandler::OnClickQuest() {
    QuestRequet::GetQuestList(ServerCall::Busy(HTTPResponseDelegate::Bind(this, &QuestListHandler::GetQuestsListener)))
        ->SendReq();
}

void QuestListHandler::GetQuestsListener(const HTTPResponse& response) {
    if (response.responseStatus == ResponseStatus::Success) {
        // Each successful answer replaces the list before it. The dialog opens even if parsing
        // gives null; OnChosen checks for that.
        mQuestCategories = QuestCategories::Parse(response.responseData);
        auto alert = AlertDialogInfo::GetSimpleAlertWithActions(
            "Quest Selection", {}, AlertResponseDelegate::Bind(this, &QuestListHandler::OnChosen),
            {AlertDialogAction("DailyGoals", kDailyQuestCommand), AlertDialogAction("Cancel", "")});
        if (alert) AlertDialog::Create(alert);
        return;
    }
    // A failure without alert data passes silently.
    if ((response.responseStatus == ResponseStatus::Fail || response.responseStatus == ResponseStatus::ServerError) &&
        response.alertinfo)
        AlertDialog::Create(response.alertinfo);
}

void QuestListHandler::OnChosen(const std::shared_ptr<AlertDialogInfo>& answer) {
    // Cancel carries a different command from kDailyQuestCommand and so ends here.
    if (!answer || answer->command != kDailyQuestCommand || !mDailyQuestHandler || !mQuestCategories) return;
    // The first group in list order wins: for a journey, group A and group B, group A opens.
    for (const auto& category : mQuestCategories->qlist)
        if (category->type == QuestType::GROUP) return mDailyQuestHandler->OnClickDailyQuest(category->id);
}

} // namespace hv
