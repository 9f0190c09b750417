#pragma once
#define IDM_UI_MENU   401
#define IDM_UI_FIRST  32001
#define IDM_UI_SECOND 32002
#define IDM_UI_THIRD  32003
#define IDM_UI_QUIT   32004
#define IDM_UI_SIZE1  32011
#define IDM_UI_SIZE2  32012
