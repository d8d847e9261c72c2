#pragma once

// Drafts of mails to the makers, opened in the player's mail program.
namespace tez::EmailSupport {

// False when no support address is configured. Offer neither mail then.
bool IsAvailable();

// A problem report, with the training document and the levels.
void OpenComposer();
void OpenFeedback();

}  // namespace tez::EmailSupport
