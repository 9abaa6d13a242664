// The drawing tests share one hidden window: its GL context is current for every test.
#include <GL/freeglut.h>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(2000, 2000);
    glutCreateWindow("pruebas velmora3d");
    return RUN_ALL_TESTS();
}
