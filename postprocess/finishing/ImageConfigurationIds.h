#pragma once
// The image library's run-time configuration that the program carries (resources of type RCDATA).
#define IDR_IMAGE_POLICY           3001
#define IDR_IMAGE_COLOURS          3002
#define IDR_IMAGE_LOCALES          3003
#define IDR_IMAGE_MESSAGES_ENGLISH 3004
#define IDR_IMAGE_MESSAGES_FRENCH  3005
