import QtQuick

TutorialPanel { objectName: "colourWordHelp" }
